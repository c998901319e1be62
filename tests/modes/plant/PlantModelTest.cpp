// The farm's model: its tables, the two farms side by side, the seed stock, the notices and their orders.
#include <gtest/gtest.h>

#include "guide/newhand/NewHandController.h"
#include "modes/plant/PlantData.h"
#include "modes/plant/PlantUtil.h"
#include "tests/modes/plant/PlantWorld.h"

namespace {

using namespace PlantTest;
using Zel::Game::EItemUseRestrict;
using Zel::Plant::PlantUtil;
using Zel::Plant::Model::FarmData;
using Zel::Plant::Model::NoticeInfo;
using Zel::Plant::Model::SeedData;
using Zel::Plant::Model::SeedsInfo;

// Only id, time, status and name vary between notices. The status is a raw number, so a test can
// give a stored notice and its rival different states.
P::FarmNoticeInfo Notice(uint64_t id, uint32_t time, uint32_t status = 1, const std::string& name = "Bea") {
    P::FarmNoticeInfo n;
    n.set_id(id);
    n.set_time(time);
    n.set_charid(2001);
    n.set_charname(name);
    n.set_type(P::FarmNoticeType_AddWaterFromFriend);
    n.set_status(static_cast<P::FarmNoticeStatus>(status));
    return n;
}

TEST(PlantModel, AnEmptyFarmHasNineUnreclaimedGroundsInIdOrder) {
    PlantWorld w;
    // An empty list from the server is filled up with a default for each ground.
    w.proxy->RefreshPlant({});
    std::vector<uint32_t> ids;
    for (const auto& [id, g] : w.proxy->FarmInfos()) {
        ids.push_back(id);
        EXPECT_FALSE(g->isReclaimed);
        EXPECT_EQ(g->seedId, 0u);
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}));
    // The server's grounds come first, in its order; the missing defaults follow.
    w.proxy->RefreshPlant({PlantWorld::Ground(1005, true), PlantWorld::Ground(1002, true)});
    // The container keeps the order of insertion, not of ids: 1005 and 1002 as sent, then 1001 as
    // the first missing default. The size stays 9 because a ground the server sent gets no second
    // entry.
    auto it = w.proxy->FarmInfos().begin();
    EXPECT_EQ(it->first, 1005u);
    EXPECT_EQ((++it)->first, 1002u);
    EXPECT_EQ((++it)->first, 1001u);
    EXPECT_EQ(w.proxy->FarmInfos().size(), 9u);
}

TEST(PlantModel, AGroundWithoutSeedIsEmptiedButKeepsItsSowingTime) {
    PlantWorld w;
    w.proxy->RefreshPlant({PlantWorld::Ground(1001, true, 1, 500)});
    w.proxy->RefreshFarmInfo(PlantWorld::Ground(1001, true));
    auto g = w.proxy->GetFarmInfo(1001);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->seedId, 0u);
    // The old sowing time of 500 outlives the seed, so it means something only while seedId is not
    // 0.
    EXPECT_EQ(g->plantTime, 500u);
    // Unknown grounds are ignored.
    w.proxy->RefreshFarmInfo(PlantWorld::Ground(4711, true));
    EXPECT_FALSE(w.proxy->GetFarmInfo(4711));
}

TEST(PlantModel, TheTablesGiveCostsAndConditions) {
    PlantWorld w;
    auto g1001 = w.proxy->GetFarmInfo(1001);
    auto g1002 = w.proxy->GetFarmInfo(1002);
    ASSERT_TRUE(g1001 && g1002);
    // No cost is a null result, so a caller has to test it before reading the count.
    EXPECT_FALSE(g1001->GetUnlockCost()) << "a cell of 0 has no cost";
    auto cost = g1002->GetUnlockCost();
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->subId, 103u);
    EXPECT_EQ(cost->count, 1000u);
    ASSERT_EQ(g1002->data->unlocklimitDic.size(), 1u);
    EXPECT_EQ(g1002->data->unlocklimitDic.at(EItemUseRestrict::Level), 30u);
    auto seed = SeedData::GetSeedData(3);
    ASSERT_TRUE(seed);
    EXPECT_EQ(seed->time, 30u);
    EXPECT_EQ(seed->restrictDic.begin()->first, EItemUseRestrict::Level);
}

TEST(PlantModel, ATableWithoutTheCostColumnCostsAThousandGold) {
    PlantWorld w;
    w.memory->Put("config/farm", "id,Unlocklimit\n1001,\n1002,bad;1:5;1:7\n");
    // Clearing after the new table is stored makes the rows be read again; rows already in memory
    // would still hold the old table's costs.
    FarmData::Clear();
    auto row = FarmData::GetFarmData(1001);
    ASSERT_TRUE(row);
    // A missing column differs from a cell of 0: the latter means free, while here the default of
    // 1000 of id 103 steps in.
    ASSERT_EQ(row->unlockCost.size(), 1u);
    EXPECT_EQ(row->unlockCost[0].subId, 103u);
    EXPECT_EQ(row->unlockCost[0].count, 1000u);
    // A malformed piece is skipped; a repeated kind keeps its first value.
    auto other = FarmData::GetFarmData(1002);
    ASSERT_TRUE(other);
    // From bad;1:5;1:7 the first piece has no kind and value, 1:5 is kept as level 5, and 1:7
    // comes too late for the same kind.
    ASSERT_EQ(other->unlocklimitDic.size(), 1u);
    EXPECT_EQ(other->unlocklimitDic.at(EItemUseRestrict::Level), 5u);
}

TEST(PlantModel, TheConditionCellsAreReadInCellOrderByTheirSetters) {
    FarmData ground;
    ground.unlocklimit("3:2;1:9");
    ASSERT_EQ(ground.unlocklimitDic.size(), 2u);
    // VIP is kind 3 and Level kind 1, so VIP at the front shows that the cell's order is kept, not
    // sorted. CheckFarmLimit reports the first condition that fails, so this order decides which
    // one the player reads.
    EXPECT_EQ(ground.unlocklimitDic.begin()->first, EItemUseRestrict::VIP);
    EXPECT_EQ(ground.unlocklimitDic.at(EItemUseRestrict::Level), 9u);
    SeedData seed;
    seed.Restrict("4:1");
    EXPECT_EQ(seed.restrictDic.at(EItemUseRestrict::Genders), 1u);
    // Setting the cell again replaces the earlier conditions, it does not add to them.
    seed.Restrict("");
    EXPECT_TRUE(seed.restrictDic.empty()) << "an empty cell is no condition";
}

TEST(PlantModel, AVisitedFarmWithoutWellShowsAFullLevelOneWellOfItsOwn) {
    PlantWorld w;
    // The well is stored while the own farm is on show, so the level 3 with 7 water belongs to the
    // own farm. Flipping isMyPlant only chooses which well is read.
    w.proxy->RefreshWell(PlantWorld::Well(3, 7, 40));
    w.proxy->isMyPlant = false;
    auto& visited = w.proxy->MyWeelInfo();
    EXPECT_EQ(visited.curLV, 1u);
    EXPECT_EQ(visited.curWater, 50u);
    w.proxy->isMyPlant = true;
    EXPECT_EQ(w.proxy->MyWeelInfo().curLV, 3u);
    EXPECT_EQ(w.proxy->MyWeelInfo().curWater, 7u);
}

TEST(PlantModel, SeedStockKeepsTheFirstOfTwinsAndTakesTheServersTotals) {
    PlantWorld w;
    // Of the two records for seed 2 the first stays, so the count is 4 and not 9. Notices do the
    // opposite and keep the later one.
    w.proxy->InitAllSeeds({SeedsInfo(2, 4), SeedsInfo(2, 9), SeedsInfo(77, 1), SeedsInfo(1, 3)});
    ASSERT_TRUE(w.proxy->GetSeedInfo(2));
    EXPECT_EQ(w.proxy->GetSeedInfo(2)->m_seedCount, 4u);
    EXPECT_FALSE(w.proxy->GetSeedInfo(77)) << "a seed without a row is not kept";
    w.proxy->AddSeed({SeedsInfo(2, 6)});
    EXPECT_EQ(w.proxy->GetSeedInfo(2)->m_seedCount, 6u) << "set, not added";
    // Removal records also carry what is left: seed 1 goes from 3 to 2, not to 3 - 2 = 1. A total
    // of 0 drops seed 2, and seed 3, which was not in stock, is not created.
    w.proxy->RemoveSeed({SeedsInfo(1, 2), SeedsInfo(2, 0), SeedsInfo(3, 0)});
    EXPECT_EQ(w.proxy->GetSeedInfo(1)->m_seedCount, 2u);
    EXPECT_FALSE(w.proxy->GetSeedInfo(2));
    EXPECT_FALSE(w.proxy->GetSeedInfo(3));
}

TEST(PlantModel, SeedsSortByIdWithTheGuidesSeedFirst) {
    PlantWorld w;
    w.Seeds({{3, 1}, {1, 1}, {2, 1}});
    // The list is fetched anew on each call, so the same lambda shows the order before and after
    // the guide steps in.
    auto ids = [&] {
        std::vector<uint32_t> out;
        for (const auto& s : w.proxy->GetSeedInfoList()) out.push_back(s->SeedId());
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2, 3}));
    // The order above was read with no guide component present, so sorting works without one. Once
    // the guide names seed 3, it moves to the front and the others stay in id order.
    auto* guide = w.root->AddComponent<Zel::NewHand::Controller::NewHandController>();
    guide->SpeicificItemID(3);
    EXPECT_EQ(ids(), (std::vector<uint32_t>{3, 1, 2}));
}

TEST(PlantModel, OfTwoNoticesWithOneKeyTheLaterStays) {
    PlantWorld w;
    // The key is the lower 32 bits of the id: 4294967301 is 2^32 + 5, which leaves 5, the same as
    // the low id. Cid's notice therefore takes the place of Bea's.
    const uint64_t low = 5, high = (uint64_t{1} << 32) | 5;
    w.proxy->InitAllNotices({NoticeInfo(Notice(low, 100, 1, "Bea")), NoticeInfo(Notice(high, 200, 1, "Cid")),
                             NoticeInfo(Notice(6, 300))});
    auto list = w.proxy->GetNoticeInfoList();
    // Three notices went in and two remain, at times 300 and 200.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->noticeTime(), 300u) << "newest first";
    ASSERT_TRUE(w.proxy->GetNoticeInfo(low));
    EXPECT_EQ(w.proxy->GetNoticeInfo(low)->charName(), "Cid");
    // Refreshing a notice that is not stored does not add it; adding keeps a stored one.
    w.proxy->RefreshNotice(NoticeInfo(Notice(9, 1)));
    EXPECT_FALSE(w.proxy->GetNoticeInfo(9));
    w.proxy->AddNotice(NoticeInfo(Notice(6, 1, 2)));
    // The added notice had status 2, but id 6 was already stored with status 1, which is still the
    // state read here.
    EXPECT_EQ(w.proxy->GetNoticeInfo(6)->thinkType(), Zel::Game::EThinkType::Think);
}

TEST(PlantModel, ConditionChecksReportTheFirstFailure) {
    PlantWorld w;
    using Zel::Plant::Model::RestrictDic;
    RestrictDic limits;
    // Level is put in first, so it is the one reported while both conditions fail.
    limits.emplace(EItemUseRestrict::Level, 30);
    limits.emplace(EItemUseRestrict::VIP, 2);
    auto [allowed, text] = PlantUtil::CheckFarmLimit(limits);
    EXPECT_FALSE(allowed);
    EXPECT_EQ(text,
              GameBase::Language::Language::GetLanguageById(PlantUtil::WordCondition, std::string(), 30u));
    // Exactly 30 meets a limit of 30, so the check moves on to VIP and reports that instead.
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
    auto [allowed2, text2] = PlantUtil::CheckFarmLimit(limits);
    EXPECT_FALSE(allowed2);
    EXPECT_EQ(text2, GameBase::Language::Language::GetLanguageById(PlantUtil::WordCondition,
                                                                   std::string("VIP"), 2u));
    // A missing table row sets no conditions, so it passes. The cast picks the overload, which a
    // bare nullptr might not.
    EXPECT_TRUE(PlantUtil::CheckFarmLimit(static_cast<const FarmData*>(nullptr)).first);
    // The seed's condition text lists each known kind, then the closing word.
    auto seed = SeedData::GetSeedData(3);
    // The pieces are joined by commas in the order of the cell: level 10, then gender, whose
    // number is turned into a word of its own.
    const std::string expected =
        GameBase::Language::Language::GetLanguageById(PlantUtil::WordSeedLevel, 10u) + "," +
        GameBase::Language::Language::GetLanguageById(
            PlantUtil::WordSeedGender, GameBase::Language::Language::GetLanguageById(PlantUtil::WordMale)) +
        "," + GameBase::Language::Language::GetLanguageById(PlantUtil::WordSeedEnd);
    EXPECT_EQ(PlantUtil::GetSeedRestric(seed.get()), expected);
    EXPECT_EQ(PlantUtil::GetSeedRestric(SeedData::GetSeedData(1).get()), "");
}

}  // namespace
