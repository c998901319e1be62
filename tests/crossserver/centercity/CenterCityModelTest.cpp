// The city war's model: the share, cost and yield arithmetic as tables (zeros included), the city state from
// the server's lists with my city and my guild's cities by page, the log ids, the enemy order and the search
// for an empty city.
#include <gtest/gtest.h>

#include <limits>

#include "crossserver/centercity/CenterCityData.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::CenterCity::Model::CenterCityData;
using Zel::CenterCity::Model::GuildKey;

// The master's power is taken as a percentage of mine, and the last bound not above it picks the
// value at the same position. 49 against 100 stays in the band from 0 and gives 30, while 50 meets
// the second bound and gives 20. A ratio below the first bound, or empty lists, give 1.
TEST(CenterCityYield, TheShareFollowsThePowerRatioBands) {
    const std::vector<uint32_t> B = {0, 50, 100}, C = {30, 20, 10};
    struct Case {
        uint64_t master, mine;
        std::vector<uint32_t> bounds, values;
        uint32_t percent;
    };
    const uint64_t huge = std::numeric_limits<uint64_t>::max();
    // The last case has a true ratio of 200 and so gives 10. If master times 100 wrapped at 64
    // bits, the ratio would come out as 99 and pick 20 instead.
    for (const Case& c :
         {Case{49, 100, B, C, 30}, Case{50, 100, B, C, 20}, Case{150, 100, B, C, 10}, Case{0, 100, B, C, 30},
          Case{5, 100, {10, 20}, {7, 8}, 1}, Case{5, 100, {}, {}, 1},
          // my power 0 and a product past 64 bits are answered, not divided by zero or wrapped
          Case{50, 0, B, C, 1}, Case{huge, 1, B, C, 10}, Case{huge / 50, huge / 100, B, C, 10}})
        EXPECT_EQ(CenterCityProxy::Proportion(c.master, c.mine, c.bounds, c.values), c.percent)
            << c.master << " against " << c.mine;
}

// The cost is power times count over divisor, rounded up once at the end: 150 x 3 / 100 is 4.5 and
// gives 5. Rounding the ratio first would give 6 or 3. A divisor of 0 leaves the count unscaled,
// and a result too large for 32 bits stops at the maximum.
TEST(CenterCityYield, CostsScaleWithTheHighestPowerRoundedUp) {
    struct Case {
        uint64_t power;
        uint32_t divisor, count, cost;
    };
    for (const Case& c :
         {Case{150, 100, 3, 5}, Case{150, 100, 0, 0}, Case{0, 100, 3, 0}, Case{100, 100, 2, 2},
          Case{150, 0, 3, 3},
          Case{std::numeric_limits<uint64_t>::max(), 1, 9, std::numeric_limits<uint32_t>::max()}})
        EXPECT_EQ(CenterCityData::ScaledCost(c.power, c.divisor, c.count), c.cost)
            << c.power << " / " << c.divisor << " x " << c.count;
    CrossServerWorld w;
    w.Settings().serverCityCostDivisor = 100;
    auto row = CenterCityData::GetCenterCityData(101);
    ASSERT_TRUE(row);
    const auto costs = row->CostResArr();
    ASSERT_EQ(costs.size(), 3u);
    EXPECT_EQ(costs[0].count, 5u) << "power 150 over 100 of 3";
    EXPECT_EQ(costs[1].count, 3u);
    EXPECT_EQ(costs[2].count, 6u);
    // CostResArr returns the scaled costs and also stores them on the row, so a reader of the
    // stored array sees the values of the last call, not of the current settings.
    ASSERT_EQ(row->CostResArrChange.size(), 3u) << "the read keeps what it built";
    EXPECT_EQ(row->CostResArrChange[0].count, 5u);
    // A later read with another divisor rebuilds the kept array.
    w.Settings().serverCityCostDivisor = 50;
    // Halving the divisor gives 150 x 3 / 50 = 9. Still reading 5 here would mean the array had
    // been built once and never refreshed.
    EXPECT_EQ(row->CostResArr()[0].count, 9u);
    EXPECT_EQ(row->CostResArrChange[0].count, 9u);
    // A cost of 0 keeps its place in the array instead of being dropped, so positions stay
    // aligned.
    EXPECT_EQ(CenterCityData::GetCenterCityData(102)->CostResArr()[0].count, 0u);
}

// The rate is the count raised by the bonus percentage, earned per 600 seconds: 100 with a bonus
// of 20 is 120, and 600 seconds gather 120. At 10 percent, 12 of that can be taken. Gathering runs
// on within a period and fractions are cut: 7 for 599 seconds is 6.98, so 6.
TEST(CenterCityYield, HarvestGatheredAndTakeable) {
    struct Case {
        uint32_t count, bonus;
        int64_t held;
        uint32_t percent;
        float rate;
        int32_t got;
        int64_t take;
    };
    for (const Case& c :
         {Case{10, 0, 3600, 30, 10.f, 60, 18}, Case{100, 20, 600, 10, 120.f, 120, 12},
          Case{0, 20, 3600, 30, 0.f, 0, 0}, Case{10, 0, 0, 30, 10.f, 0, 0}, Case{10, 0, 3600, 0, 10.f, 60, 0},
          Case{10, 0, -50, 30, 10.f, 0, 0}, Case{7, 0, 599, 100, 7.f, 6, 6}}) {
        const float rate = CenterCityProxy::HarvestRate(c.count, c.bonus);
        EXPECT_FLOAT_EQ(rate, c.rate);
        // Now and start are passed as two times, so a held value of -50 means a start 50 seconds
        // in the future. That gathers 0, not a negative amount.
        const int32_t got = CenterCityProxy::Gathered(rate, 1000 + c.held, 1000);
        EXPECT_EQ(got, c.got) << c.count << " for " << c.held << " s";
        EXPECT_EQ(CenterCityProxy::Takeable(got, c.percent), c.take);
    }
    EXPECT_EQ(CenterCityProxy::HourCount(86400), 24u);
    EXPECT_EQ(CenterCityProxy::HourCount(8 * 3600), 8u);
    EXPECT_EQ(CenterCityProxy::HourCount(0), 0u);
    // Whole hours are counted, so one second short of an hour is still 0.
    EXPECT_EQ(CenterCityProxy::HourCount(3599), 0u);
}

TEST(CenterCityProxy, TheCityListSetsMyCityAndAnEmptyListEmptiesEveryCity) {
    CrossServerWorld w;
    w.CityList({w.City(102, w.Master(CrossServerWorld::Me, 1, 0, CrossServerWorld::Noon - 100, 3600)),
                w.City(201, w.Master(5, 2, 0))});
    // Two cities were sent, yet all four known ones are present: three on page 1 and city 201 on
    // page 2.
    EXPECT_EQ(w.cities->CityInfoDic().size(), 4u);
    EXPECT_EQ(w.cities->MaxTab(), 2u);
    ASSERT_TRUE(w.cities->MyCity());
    EXPECT_EQ(w.cities->MyCity()->CityId(), 102u);
    EXPECT_EQ(w.cities->GetCenterCitysByTab(1).size(), 3u);
    // The player and both masters have guild 0. Comparing ids alone would treat them as guild
    // mates and count their cities.
    EXPECT_TRUE(w.cities->GuildNumDic().empty()) << "guildless masters never count for a guildless player";
    // A list replaces the whole state. Cities it leaves out lose their master but keep their
    // entry, and my city is cleared along with them.
    w.CityList({});
    EXPECT_FALSE(w.cities->MyCity());
    for (const auto& [id, info] : w.cities->CityInfoDic()) EXPECT_FALSE(info->Master()) << id;
}

TEST(CenterCityProxy, GuildCitiesAreCountedByServerAndGuildTogether) {
    CrossServerWorld w;
    auto* guilds = w.root->AddComponent<Zel::Guild::Model::GuildProxy>();
    auto mine = std::make_shared<Zel::Guild::Model::GuildInfo>();
    mine->id = 23;
    guilds->SetMyGuildInfo(mine);
    // Server 1 guild 23 and server 12 guild 3 read alike as one number; they are two guilds.
    auto a = w.Master(5, 1, 23), b = w.Master(6, 12, 3);
    w.CityList({w.City(101, a), w.City(102, b), w.City(201, w.Master(7, 1, 23))});
    EXPECT_NE(w.cities->CityInfoDic().at(101)->GuildGuid(), w.cities->CityInfoDic().at(102)->GuildGuid());
    EXPECT_EQ(w.cities->CityInfoDic().at(101)->GuildGuid(), (GuildKey{1, 23}));
    // Of the two held cities on page 1 just 101 belongs to my guild on my server. Matching by a
    // joined number would count 102 too and give 2.
    EXPECT_EQ(w.cities->GuildNumDic().at(1), 1u);
    EXPECT_EQ(w.cities->GuildNumDic().at(2), 1u);
    // Taking a guild mate's city on a counted page keeps the count; my own new city on an uncounted page adds
    // it.
    w.cities->IsAttackSameGuildMember = true;
    w.cities->RefreshCenterCityInfo(
        w.City(101, w.Master(CrossServerWorld::Me, 1, 23, CrossServerWorld::Noon - 100, 3600)));
    EXPECT_EQ(w.cities->GuildNumDic().at(1), 1u);
    EXPECT_FALSE(w.cities->IsAttackSameGuildMember);
    // Losing the last guild city of a page removes the page.
    w.cities->CleanMyCenterCity();
    EXPECT_FALSE(w.cities->MyCity());
    // The count falls from 1 to 0 and the key itself goes, so code that tests for the page's
    // presence does not find an entry of zero.
    EXPECT_EQ(w.cities->GuildNumDic().count(1), 0u);
    guilds->SetMyGuildInfo(nullptr);
}

TEST(CenterCityProxy, TheLogKeepsTheHighestFullRecordId) {
    CrossServerWorld w;
    google::protobuf::RepeatedPtrField<P::CityMasterChange> log;
    // The highest id sits in the middle, so neither the first nor the last record gives the right
    // answer by chance.
    for (uint64_t id : {5, 9, 7}) {
        auto* c = log.Add();
        c->set_recordid(id);
        c->set_cityid(101);
    }
    w.cities->RefreshCenterCityBattleInfo(log);
    EXPECT_EQ(w.cities->MaxCityInfoID(), 9u);
    w.cities->RefreshCenterCityBattleInfo({});
    // An empty log leaves the remembered id at 9 instead of resetting it to 0.
    EXPECT_EQ(w.cities->MaxCityInfoID(), 9u);
    log.Clear();
    // The low 32 bits of this id are just 2. A narrowed id would lose against 9 and the maximum
    // would not move.
    log.Add()->set_recordid((uint64_t{1} << 32) + 2);
    w.cities->RefreshCenterCityBattleInfo(log);
    EXPECT_EQ(w.cities->MaxCityInfoID(), (uint64_t{1} << 32) + 2) << "not cut to its low 32 bits";
    // Three records, then none, then one: each reply is appended to the kept log, not put in its
    // place.
    EXPECT_EQ(w.cities->CityBattleList().size(), 4u);
}

TEST(CenterCityProxy, EnemiesComeMostFrequentFirstAndASearchFiresItsHandler) {
    CrossServerWorld w;
    google::protobuf::RepeatedPtrField<P::CityEnemy> list;
    for (uint32_t times : {1, 3, 2}) list.Add()->set_attack_times(times);
    int searched = 0;
    w.cities->SetSearchEnemyListViewHandler.Add(&w, [&] { ++searched; });
    // The second argument, false, files the list as a search result. It arrives as 1, 3, 2 and
    // must be kept as 3, 2, 1, with the search handler fired once and the full list untouched.
    w.cities->SetEnemyPlayerInfo(list, false);
    ASSERT_EQ(w.cities->CitySearchEnemyList().size(), 3u);
    EXPECT_EQ(w.cities->CitySearchEnemyList()[0].Times, 3u);
    EXPECT_EQ(w.cities->CitySearchEnemyList()[2].Times, 1u);
    EXPECT_EQ(searched, 1);
    EXPECT_TRUE(w.cities->CityAllEnemyList().empty());
}

TEST(CenterCityProxy, TheEmptyCitySearchSkipsCitiesOutsideMyLevel) {
    CrossServerWorld w;
    w.CityList({});
    EXPECT_EQ(w.cities->GetNullCenterCityByStarLV(2), 1u);
    w.CityList({w.City(102, w.Master(5, 1, 0))});
    EXPECT_EQ(w.cities->GetNullCenterCityByStarLV(2), 1u) << "city 201 wants level 20";
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 20);
    // The answer becomes 2 once city 201 is open to the player. Level 20 is just enough, while 61
    // is past its upper limit of 60 and brings the answer back to 1.
    EXPECT_EQ(w.cities->GetNullCenterCityByStarLV(2), 2u);
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 61);
    EXPECT_EQ(w.cities->GetNullCenterCityByStarLV(2), 1u);
    uint32_t level = 0;
    // The player is still at level 61 here. A failed check writes the limit that was broken, 60,
    // into the last argument.
    EXPECT_FALSE(
        CenterCityProxy::CheckLimit(CenterCityData::GetCenterCityData(201)->restrictDicMax, true, level));
    EXPECT_EQ(level, 60u);
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 60);
    EXPECT_TRUE(
        CenterCityProxy::CheckLimit(CenterCityData::GetCenterCityData(201)->restrictDicMax, true, level));
    // Level 60 itself is allowed. The variable still held 60 from the failed check, so reading 0
    // shows that a passed check resets it.
    EXPECT_EQ(level, 0u);
}

TEST(CenterCityProxy, AnExtensionRewritesMyHoldAndTellsTheScreens) {
    CrossServerWorld w;
    w.CityList({w.City(101, w.Master(CrossServerWorld::Me, 1, 0, CrossServerWorld::Noon - 100, 3600))});
    int detail = 0, map = 0;
    // The handlers are added after the city list is loaded, so refreshes fired by the loading do
    // not count.
    w.cities->RefreshCenterCityDetailViewHandler.Add(&w, [&] { ++detail; });
    w.cities->RefreshCenterCityViewHandler.Add(&w, [&](Zel::CenterCity::Model::CityPtr) { ++map; });
    w.cities->RefreshHoldTotleTime(7200);
    // The value is the new total, not an addition: 3600 becomes 7200, not 10800. Both screens are
    // told once each.
    EXPECT_EQ(w.cities->MyCity()->Master()->hold_info().totaltime(), 7200u);
    EXPECT_EQ(detail, 1);
    EXPECT_EQ(map, 1);
}

}  // namespace
