// The world boss's tables, boss entry, state singletons and rules: health from the 64-bit or 32-bit fields,
// the half-cost window and its ends, the share offer read once, the red dot below the opening level, the
// flag's delegate only on a change, and the daily resets.
#include <gtest/gtest.h>

#include "modes/worldboss/WorldBossData.h"
#include "modes/worldboss/WorldBossInfo.h"
#include "modes/worldboss/WorldBossUtil.h"
#include "tests/modes/worldboss/WorldBossWorld.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace WorldBossTest;
using Model::WorldBossData;
using Model::WorldBossInfo;
using Model::WorldBossRankRewardData;

// The 64-bit field wins when it is not zero, and zero counts as not sent. Thus {0, 5000} gives
// 5000 and {7, 0} gives 7, while 6,000,000,000, which does not fit in 32 bits, is kept whole even
// though the small field says 5000.
TEST(WorldBossInfo, HealthIsTheBigValueWhenSentElseTheSmallOne) {
    WorldBossWorld w;
    struct Case {
        uint64_t big;
        uint32_t small;
        uint64_t expected;
    };
    for (const Case& c :
         {Case{0, 5000, 5000}, Case{6'000'000'000ull, 5000, 6'000'000'000ull}, Case{7, 0, 7}}) {
        // The four setters below overwrite the health the helper filled in, so each case decides
        // both pairs of fields by itself.
        P::RebelArmyBoss b = WorldBossWorld::Boss(1, 0, 0);
        b.set_maxhealthbig(c.big);
        b.set_maxhealth(c.small);
        b.set_curhealthbig(c.big);
        b.set_curhealth(c.small);
        WorldBossInfo info(b);
        EXPECT_EQ(info.maxHealth, c.expected) << c.big;
        EXPECT_EQ(info.curHealth, c.expected) << c.big;
    }
    // Created at second 1000 with a close time rounded to 7200 seconds, so the boss escapes at
    // 1000 + 7200 = 8200.
    P::RebelArmyBoss b = WorldBossWorld::Boss(77, 10, 20, 97104002, 1000);
    WorldBossInfo info(b);
    ASSERT_TRUE(info.worldBossData);
    EXPECT_EQ(info.ownerUserId, 77u);
    EXPECT_EQ(info.discovererName, "Rex");
    // CloseTime 7200.4 rounds to 7200 seconds.
    EXPECT_EQ(info.EscapeTime(), 8200);
    EXPECT_EQ(info.TimeLeft(8199), 1);
    // The escape second itself already counts as over: 8199 leaves 1 and 8200 leaves 0.
    EXPECT_EQ(info.TimeLeft(8200), 0);
    // An index without a table row still builds an info, only with an empty worldBossData, so code
    // that reads the row has to test the pointer first.
    EXPECT_FALSE(WorldBossInfo(WorldBossWorld::Boss(1, 1, 1, 555)).worldBossData) << "no such row";
}

TEST(WorldBossData, TheTablesAndTheirBands) {
    WorldBossWorld w;
    auto row = WorldBossData::GetWorldBossData(97104001);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->mapID, 97104010u);
    EXPECT_EQ(row->bossType, 1u);
    EXPECT_EQ(row->bossRewardItems.size(), 1u);
    EXPECT_EQ(WorldBossData::GetWorldBossDataDictionary().size(), 2u);
    const auto exploit = WorldBossRankRewardData::GetExploitRankRewardDataList();
    const auto harm = WorldBossRankRewardData::GetHarmRankRewardDataList();
    ASSERT_EQ(exploit.size(), 3u);
    ASSERT_EQ(harm.size(), 3u);
    // A band runs from openRank to finishRank with both ends in it, and the second exploit band
    // covers places 2 and 3.
    EXPECT_EQ(exploit[1]->openRank, 2u);
    EXPECT_EQ(exploit[1]->finishRank, 3u);
    EXPECT_EQ(exploit[0]->rewardGameResData.count, 500u);
    auto band = WorldBossRankRewardData::GetHarmRankDataRewardDataByOpenRange(4);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->rankType, WorldBossRankRewardData::HarmBand);
    EXPECT_EQ(band->rewardGameResData.count, 50u);
    // 4 finds a band and 5 finds none, so a caller cannot pass just any rank here and expect a row
    // back.
    EXPECT_FALSE(WorldBossRankRewardData::GetHarmRankDataRewardDataByOpenRange(5));
}

// The window is given in seconds of the server's day, here 3600 to 7200. Halving is whole-number
// division, so a full cost of 5 becomes 2, not 2.5 or 3.
TEST(WorldBossUtil, TheFullForceCostIsHalvedInsideTheWindowBothEndsIncluded) {
    WorldBossWorld w;
    auto& gd = Zel::Game::GameData::GetGameData();
    // GetGameData hands out shared data by reference. Every value the cost is tested with is set
    // here, so the cases do not rest on what the content holds.
    gd.bossToBlowResource.count = 5;
    gd.bossPlayStartTime = 3600;
    gd.bossPlayEndTime = 7200;
    gd.bossDoubleStartTime = 0;
    gd.bossDoubleEndTime = 0;
    // With no zone offset the server's day begins at a multiple of 86400, which the midnight sum
    // below relies on.
    w.game->ServerTimezone(0);
    const int64_t midnight = WorldBossWorld::ServerNow - WorldBossWorld::ServerNow % 86400;
    struct Case {
        int64_t second;
        uint32_t cost;
    };
    for (const Case& c : {Case{3599, 5}, Case{3600, 2}, Case{5000, 2}, Case{7200, 2}, Case{7201, 5}}) {
        // The cases are placed on the following day, so even the earliest, second 3599, lies after
        // ServerNow.
        w.game->SetServerTime(static_cast<uint32_t>(midnight + 86400 + c.second));
        EXPECT_EQ(WorldBossUtil::GetFullForceAttackCost(), c.cost) << c.second;
        // The cost of 2 doubles as the expected flag: it occurs just in the three cases inside the
        // window.
        EXPECT_EQ(WorldBossUtil::IsFullForceAttackCostHalfActive(), c.cost == 2) << c.second;
    }
    EXPECT_EQ(WorldBossUtil::GetFestivityDescriptionColor(true), WorldBossUtil::festivityActiveColor);
    EXPECT_EQ(WorldBossUtil::GetBossNameColor(2), WorldBossUtil::hardBossNameColor);
    // A boss type without a colour of its own falls back to opaque white.
    EXPECT_EQ(WorldBossUtil::GetBossNameColor(9), (Engine::Color{1, 1, 1, 1}));
}

TEST(WorldBossUtil, NamesCarryTheGradesPrefix) {
    WorldBossWorld w;
    auto row = WorldBossData::GetWorldBossData(97104002);
    ASSERT_TRUE(row);
    EXPECT_EQ(WorldBossUtil::GetWorldBossFullName(*row), "[Hard] Rebel Warlord");
    WorldBossInfo info(WorldBossWorld::Boss(1, 1, 1, 97104002));
    // The level comes from the boss entry (the helper sets 10), while the name and its prefix come
    // from the table row.
    EXPECT_EQ(WorldBossUtil::GetWorldBossFullNameWithLevel(info), "[Hard] Rebel Warlord Lv.10");
}

// The overload with an argument arms the offer and the one without reads and clears it. Because
// the read has this side effect, a caller must keep the answer rather than ask twice.
TEST(WorldBossProxy, TheShareOfferIsReadOnce) {
    WorldBossWorld w;
    w.boss->ShouldShareMyBoss(true);
    EXPECT_TRUE(w.boss->ShouldShareMyBoss());
    EXPECT_FALSE(w.boss->ShouldShareMyBoss());
}

TEST(WorldBossProxy, TheRedDotNeedsTheOpeningLevelAndTheFlagFiresOnlyOnAChange) {
    WorldBossWorld w;
    int fired = 0;
    w.boss->updateMainUIReminderHandler.Add(&fired, [&] { ++fired; });
    // Complete and not yet taken is the state that counts as a reward to receive; the quest
    // helper's last two arguments set it.
    w.rewards->AddExploitRewardInfo(
        std::make_shared<Model::ExploitRewardInfo>(WorldBossWorld::Quest(501, true, false)));
    ASSERT_TRUE(w.rewards->HasExploitRewardToReceive());
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 5);  // function 43 opens at 10
    EXPECT_FALSE(w.boss->MainUIReminder()) << "below the opening level, even with a reward to take";
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
    EXPECT_TRUE(w.boss->MainUIReminder()) << "the reward to take";
    // Neither the change of level nor reading the red dot invokes the delegate; up to here the
    // flag itself was not touched.
    EXPECT_EQ(fired, 0);
    w.boss->SetWorldBossReminder(true);
    // Setting true over true is no change, so the count stays at 1. The later switch to false is
    // one and makes it 2.
    w.boss->SetWorldBossReminder(true);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(w.boss->WorldBossReminder());
    w.boss->SetWorldBossReminder(false);
    EXPECT_EQ(fired, 2);
    // The feed still reports the dot although the flag is now off: the level is 30 and the reward
    // of quest 501 is still waiting, and that is enough.
    EXPECT_TRUE(Zel::UI::ReminderFeed::Get().Test(Zel::UI::Reminder::WorldBossProxy::MainUIReminder));
}

TEST(WorldBossProxy, TheDailyResetsSetTheDaysExploitsAndBothRanks) {
    WorldBossWorld w;
    // All four values start away from zero, so that each one cleared or kept by the message can be
    // told apart.
    w.board->myExploitRanking = 3;
    w.board->myExploitValue = 900;
    w.board->myHarmRanking = 5;
    w.board->myHarmValue = 70000;
    P::LOBBY2CLIENT_NewDayUpdate_Ntf day;
    auto* exploits = day.add_resetitem();
    exploits->set_type(P::eCharInfoReset_RebelArmyExploits);
    exploits->set_value(0);
    // The harm item also carries the value 0, yet it clears just the harm ranking, as the checks
    // below show.
    auto* harm = day.add_resetitem();
    harm->set_type(P::eCharInfoReset_RebelArmyHarm);
    harm->set_value(0);
    int refreshed = 0;
    w.boss->DailyRefreshHandler.Add(&refreshed, [&] { ++refreshed; });
    int resets = 0;
    // The count tells a handler that ran with an empty list from one that never ran; the check
    // inside the lambda alone could not.
    w.rewards->initedExploitRewardHandler.Add(&resets, [&](const auto& quests) {
        ++resets;
        EXPECT_TRUE(quests.empty());
    });
    // One message drives everything checked below: both reset items, the exploit reward list and
    // the refresh delegate.
    w.Deliver(P::LOBBY2CLIENT_NEWDAYUPDATE_NTF, day);
    EXPECT_EQ(resets, 1) << "a new day without quests still resets the exploit rewards";
    EXPECT_EQ(w.board->myExploitValue, 0u);
    EXPECT_EQ(w.board->myExploitRanking, 0u) << "yesterday's place is gone";
    // Rank 0 stands for having no place, since places start at 1.
    EXPECT_EQ(w.board->myHarmRanking, 0u);
    EXPECT_EQ(w.board->myHarmValue, 70000u) << "the harm value stays";
    EXPECT_EQ(refreshed, 1);
}

}  // namespace
