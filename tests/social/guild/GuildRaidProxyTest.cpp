/*
 * Checks the raid's chapter table and the proxy that turns server notices into per-chapter state,
 * without opening a screen. Notices built by MapInfo go into UpdateRaidInfos, chest lists into
 * SetMapRewardList, and the results are read from the infos that TryGetRaidInfo hands out. Those
 * infos are updated in place by a notice but rebuilt after ClearAllRaidInfo, so a pointer taken
 * earlier stays current across the first and not across the second. Attack counts, prize records
 * and the server time come from the game object of the world.
 */
#include <cmath>

#include "game/ERefershType.h"
#include "social/guild/GuildRaidData.h"
#include "social/guild/GuildRaidInfo.h"
#include "social/guild/GuildRaidProxy.h"
#include "tests/social/guild/GuildRaidWorld.h"

namespace GuildRaidTest {
namespace {

using Zel::Game::EGameResType;
using Zel::Game::ERefershType;
using Zel::Guild::Model::GuildRaidData;
using Zel::Guild::Model::GuildRaidInfo;

// Fixture chapter 1: stage 1 holds monsters of 1000 and 500 hit points, each raised by 100 and then by 10 %.
constexpr uint64_t kStage1Max = 1210 + 660;

TEST(GuildRaidData, ReadsMapsChestCountsStageRewardsAndTheMonsterBonus) {
    GuildRaidWorld world;
    auto row = GuildRaidData::GetData(1);
    ASSERT_NE(row, nullptr);
    // One entry per stage, so index 0 is stage 1. The same holds for the percentages and reward
    // cells below.
    EXPECT_EQ(row->mapIds, (std::vector<uint32_t>{801, 802, 803, 804}));
    EXPECT_EQ(row->countryCounterPercent, (std::vector<uint32_t>{10, 20, 30, 40}));
    ASSERT_EQ(row->chapterStagePreviewRewards[0].size(), 2u);
    EXPECT_EQ(row->chapterStagePreviewRewardCount[0], (std::vector<uint32_t>{3, 1}));
    EXPECT_TRUE(row->chapterStagePreviewRewards[2].empty()) << "a cell of 0 holds no chests";
    ASSERT_TRUE(row->raidStageClearReward && row->raidStageClearAddReward);
    EXPECT_EQ(row->raidStageClearReward->count, 30u);
    EXPECT_EQ(row->raidStageClearAddReward->count, 500u);
    // The flat value is added before the percentage: (1000 + 100) * 1.1 = 1210 and (500 + 100) *
    // 1.1 = 660, together the 1870 of kStage1Max.
    EXPECT_FLOAT_EQ(row->monsterBaseValue.hpMax, 100);
    EXPECT_FLOAT_EQ(row->monsterBasePercent.hpMax, 10);
    // An unknown chapter reads as the row keyed by the row count; chapter 1 has no previous row.
    ASSERT_NE(GuildRaidData::GetData(99), nullptr);
    // The fixture has three rows, so chapter 99 falls back to row 3.
    EXPECT_EQ(GuildRaidData::GetData(99)->chapterID, 3u);
    // Stepping back from chapter 1 gives null instead of a fallback row, so the result needs a
    // null check.
    EXPECT_EQ(GuildRaidData::GetPrevData(1), nullptr);
    EXPECT_EQ(GuildRaidData::GetPrevData(2)->chapterID, 1u);
}

TEST(GuildRaidProxy, BeforeAnyNoticeEveryChapterIsAtFullHitPointsAndTheTargetIsChapterOne) {
    GuildRaidWorld world;
    auto first = world.raid->TryGetRaidInfo(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(world.raid->CurrentTargetID(), 1u);
    ASSERT_EQ(first->mRaidStages.size(), 4u);
    EXPECT_EQ(first->mRaidStages[0].mEnemyMaxHp, kStage1Max);
    EXPECT_EQ(first->mRaidStages[0].mEnemyCurrentHp, kStage1Max);
    for (const auto& [id, info] : world.raid->GuildRaidInfos())
        for (const auto& stage : info->mRaidStages) {
            EXPECT_EQ(stage.mEnemyCurrentHp, stage.mEnemyMaxHp) << "chapter " << id;
            EXPECT_FALSE(stage.mPassed);
            EXPECT_TRUE(stage.mFinisherName.empty());
        }
    // Unlike GuildRaidData::GetData, this lookup has no fallback: an unknown chapter gives null.
    EXPECT_EQ(world.raid->TryGetRaidInfo(42), nullptr);
}

TEST(GuildRaidProxy, ChapterProgressFollowsTheHitPointsAndIsZeroWithoutWaveMonsters) {
    GuildRaidWorld world;
    // Chapter 3's maps have no wave monsters: no hit points, so no progress and no division by zero.
    world.raid->UpdateRaidInfos(3, GuildRaidWorld::MapInfo(2, false, 3, {{3, {{}, {}, {}, {}}}}).info());
    auto empty = world.raid->TryGetRaidInfo(3);
    // A chapter that is not the target also reports progress 0, so being the target has to be
    // established before the 0 below says something about the missing hit points.
    ASSERT_TRUE(empty->mIsCurrentGuildBattleTarget);
    EXPECT_EQ(empty->mRaidStages[0].mEnemyMaxHp, 0u);
    EXPECT_FLOAT_EQ(empty->CurrentChapterProgress(), 0.0f);
    EXPECT_FALSE(std::isnan(empty->CurrentChapterProgress()));

    // Chapter 1 with stage 1 passed and stage 2 at 100 left: the share taken of all four stages.
    auto first = world.raid->TryGetRaidInfo(1);
    const uint64_t total = first->mRaidStages[0].mEnemyMaxHp + first->mRaidStages[1].mEnemyMaxHp +
                           first->mRaidStages[2].mEnemyMaxHp + first->mRaidStages[3].mEnemyMaxHp;
    // Stage 1 is passed and adds nothing, stage 2 has its records 60 + 40 = 100 left, and stages 3
    // and 4 have no records and count in full.
    const uint64_t left = 100 + first->mRaidStages[2].mEnemyMaxHp + first->mRaidStages[3].mEnemyMaxHp;
    world.raid->UpdateRaidInfos(
        1, GuildRaidWorld::MapInfo(0, false, 1, {{1, {{true}, {false, {60, 40}}, {}, {}}}}).info());
    // The pointer was taken before the notice, so this also shows that UpdateRaidInfos changes the
    // existing info in place.
    EXPECT_FLOAT_EQ(first->CurrentChapterProgress(),
                    1.0f - static_cast<float>(left) / static_cast<float>(total));
    EXPECT_FLOAT_EQ(empty->CurrentChapterProgress(), 0.0f) << "no longer the target";
}

TEST(GuildRaidProxy, StageRecordsSetHitPointsPassesAndCompletion) {
    struct Case {
        const char* name;
        std::vector<GuildRaidWorld::StageRecord> stages;
        uint64_t stage1Left;
        bool completed;
    };
    // The passed flag wins over a leftover record: stage 1 has {5} and still counts 0 left.
    // Records are added up without a cap, so 2000 + 1000 gives 3000 against a maximum of 1870.
    // With no stage records there is no unpassed stage, so the chapter counts as completed while
    // stage 1 keeps its 1870.
    const std::vector<Case> cases = {
        {"PassedStageHasNoneLeft", {{true, {5}, "Zhang Fei"}, {true}, {true}, {true}}, 0, true},
        {"NoMonsterRecordsKeepFullHitPoints", {{false, {}}, {}, {}, {}}, kStage1Max, false},
        {"RecordsAreSummedEvenBeyondTheMaximum", {{false, {2000, 1000}}, {}, {}, {}}, 3000, false},
        {"NoStageRecordsCountAsCompleted", {}, kStage1Max, true},
    };
    for (const Case& c : cases) {
        GuildRaidWorld world;
        world.raid->UpdateRaidInfos(1, GuildRaidWorld::MapInfo(0, false, 1, {{1, c.stages}}).info());
        auto info = world.raid->TryGetRaidInfo(1);
        EXPECT_EQ(info->mRaidStages[0].mEnemyCurrentHp, c.stage1Left) << c.name;
        EXPECT_EQ(info->IsTargetCompleted(), c.completed) << c.name;
        // Being listed in the notice is enough to make a chapter active today, even with an empty
        // stage list.
        EXPECT_TRUE(world.raid->IsTodayActiveRaid(1)) << c.name;
    }
}

TEST(GuildRaidProxy, OpenedChestsOfOneContentCountUnderOneKeyAndTheOwnChestIsTheStageReward) {
    GuildRaidWorld world;
    P::LOBBY2CLIENT_GetGuildMapRewardList_Ret list;
    P::GuildMapReward* stage = list.add_item();
    stage->set_map_id(801);
    // Two opened chests of the same content and a third without opener or source, which stands for
    // an unopened one.
    for (uint64_t opener : {uint64_t{4242}, uint64_t{77}, uint64_t{0}}) {
        P::GuildMapItem* item = stage->add_item();
        if (opener != 0) {
            item->set_charid(opener);
            item->set_name(opener == 4242 ? "Liu Bei" : "Guan Yu");
            P::ClientSource* s = item->mutable_source();
            s->set_sourcetype(2);
            s->set_sourceid(5001);
            s->set_sourcenum(5);
        }
    }
    world.raid->SetMapRewardList(1, list.item());
    auto info = world.raid->TryGetRaidInfo(1);
    const auto& chests = info->mRaidStages[0];
    ASSERT_EQ(chests.mRewards.size(), 3u);
    // The key joins the source id and the count, so both chests of 5 times item 5001 fall under it
    // and it reads 2.
    EXPECT_EQ(chests.mPreviewRewards.at("ITEM:5001:5"), 2);
    // 4242 is the player's own character id in this world, so the chest of that opener is the
    // player's.
    EXPECT_TRUE(chests.mRewards[0].mIsSelfOpen);
    EXPECT_FALSE(chests.mRewards[2].mIsSelfOpen) << "an unopened chest has no opener";
    ASSERT_TRUE(info->GetMyRewardsAtStageIndex(0));
    EXPECT_EQ(info->GetMyRewardsAtStageIndex(0)->subId, 5001u);
    // Stage index 1 got no chests in the list, so there is no own reward and the result is empty.
    EXPECT_FALSE(info->GetMyRewardsAtStageIndex(1));
}

TEST(GuildRaidProxy, ReceiptChecksReadThePrizeRecordsByChapterAndStage) {
    GuildRaidWorld world;
    // A stage reward is recorded under type 3 as chapter * 100 + stage number, with the stage
    // counted from 1: 301 is chapter 3, index 0, and 1204 is chapter 12, index 3. Asking for
    // chapter 3, index 1 would need 302, which is not recorded.
    for (int32_t value : {301, 1204}) {
        P::PrizeInfo prize;
        prize.set_type(3);
        prize.set_got(1);
        prize.set_value(value);
        world.game->SetPrizeInfo(prize);
    }
    P::PrizeInfo first;
    // A first clear is kept under type 7 with the bare chapter number as its value, here chapter
    // 2.
    first.set_type(7);
    first.set_got(1);
    first.set_value(2);
    world.game->SetPrizeInfo(first);
    EXPECT_TRUE(GuildRaidProxy::IsChapterStageRewardReceived(3, 0));
    EXPECT_TRUE(GuildRaidProxy::IsChapterStageRewardReceived(12, 3));
    EXPECT_FALSE(GuildRaidProxy::IsChapterStageRewardReceived(3, 1));
    EXPECT_TRUE(GuildRaidProxy::IsFirstClearRewardReceived(2));
    EXPECT_FALSE(GuildRaidProxy::IsFirstClearRewardReceived(1));
}

TEST(GuildRaidProxy, RemainingAttacksNeverGoBelowZero) {
    struct Case {
        uint32_t bought, used, remaining;
    };
    // Remaining is 5 + bought - used, held at 0: 5 + 2 - 3 = 4, while 5 + 1 - 9 would be -3 and
    // gives 0. The values are unsigned, so a plain subtraction would wrap to a huge count.
    for (const Case& c : {Case{0, 0, 5}, Case{2, 3, 4}, Case{0, 5, 0}, Case{1, 9, 0}}) {
        GuildRaidWorld world;
        world.game->SetBuyTimes(ERefershType::AttackGuildMapTimes, c.bought);
        world.game->SetRefreshCount(ERefershType::AttackGuildMapTimes, c.used);
        // Starts at 99, a value no case expects, so a call that left it unwritten would fail.
        uint32_t remaining = 99, total = 0;
        world.raid->GetRemainTimes(remaining, total);
        // Bought attacks raise what remains but not the total, which stays 5.
        EXPECT_EQ(total, 5u);
        EXPECT_EQ(remaining, c.remaining) << c.bought << " bought, " << c.used << " used";
    }
}

TEST(GuildRaidProxy, MapReminderIsOnWithinTheOpenHoursOrWhileAnotherChapterHasChestsLeft) {
    struct Case {
        int hour, minute;
        bool otherChapterHasChests, expected;
    };
    // The closing minute belongs to the open hours: 22:00 is still on and 22:01 is off. After
    // hours the reminder stays on only through chests left in a chapter other than the target.
    const std::vector<Case> cases = {{10, 0, false, true},
                                     {22, 0, false, true},
                                     {22, 1, false, false},
                                     {22, 1, true, true},
                                     {9, 59, false, false}};
    for (const Case& c : cases) {
        GuildRaidWorld world;
        world.JoinGuild(3, 4);
        // Server time of that hour and minute (UTC, time zone 0).
        world.game->ServerTimezone(0);
        // Whole days leave the time of day alone: 22:01 is 259200 + 79200 + 60 = 338460.
        world.game->SetServerTime(static_cast<uint32_t>(86400 * 3 + c.hour * 3600 + c.minute * 60));
        std::vector<std::pair<uint32_t, std::vector<GuildRaidWorld::StageRecord>>> today = {{2, {}}};
        // Chapter 1 is fully passed while chapter 2 is the target, and no chest of it has been
        // opened.
        if (c.otherChapterHasChests)
            today.push_back({1, {{true}, {true}, {true}, {true}}});
        world.raid->UpdateRaidInfos(2, GuildRaidWorld::MapInfo(1, false, 2, today).info());
        EXPECT_EQ(world.raid->ShowMapReminder(), c.expected) << c.hour << ":" << c.minute;
    }
    GuildRaidWorld noGuild;
    EXPECT_FALSE(noGuild.raid->ShowMapReminder());
}

TEST(GuildRaidProxy, LeavingTheGuildClearsTheRaidAndTheResetTargetStepsBack) {
    GuildRaidWorld world;
    world.raid->UpdatePassedRaidId(2);
    world.raid->UpdateResetType(true);
    world.raid->UpdateRaidInfos(3, GuildRaidWorld::MapInfo(2, true, 3, {{3, {}}}).info());
    // The passed chapter is 2 and the reset goes back, so the next target is chapter 1.
    EXPECT_EQ(world.raid->GetResetedRaidTarget()->ChapterId(), 1u)
        << "back: the chapter before the passed one";
    EXPECT_TRUE(world.raid->TryGetRaidInfo(2)->IsBattleCleared());
    world.raid->ClearAllRaidInfo();
    EXPECT_EQ(world.raid->PassedRaidId(), 0u);
    EXPECT_FALSE(world.raid->IsRaidResetBack());
    EXPECT_TRUE(world.raid->TodayActiveRaids().empty());
    // Rebuilt at the next lookup, with nothing cleared.
    EXPECT_FALSE(world.raid->TryGetRaidInfo(2)->IsBattleCleared());
}

TEST(GuildRaidProxy, AfterLeavingTheRebuiltInfosHoldTheCurrentTarget) {
    GuildRaidWorld world;
    world.JoinGuild(10, 4);
    // Stage 1 is passed, so the chapter has progress to lose; without it the 0 checked below would
    // prove nothing.
    world.raid->UpdateRaidInfos(3, GuildRaidWorld::MapInfo(2, false, 3, {{3, {{true}}}}).info());
    ASSERT_EQ(world.raid->CurrentTargetID(), 3u);
    world.raid->ClearAllRaidInfo();
    auto rebuilt = world.raid->TryGetRaidInfo(3);
    ASSERT_NE(rebuilt, nullptr);
    // Compares the pointers: after the rebuild the target must be the new object of chapter 3, not
    // the one made before leaving.
    EXPECT_EQ(world.raid->CurrentBattleInfo(), rebuilt) << "the target is the rebuilt info of its chapter";
    EXPECT_EQ(world.raid->CurrentBattleInfo()->CurrentChapterProgress(), 0.0f) << "no progress kept";
    EXPECT_TRUE(world.raid->CanEnterStage(*rebuilt, false));
}

}  // namespace
}  // namespace GuildRaidTest
