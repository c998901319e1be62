// The merged servers' seven-day contest: the current day in any zone, the tiers, the claim window, the red
// dot and the replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/sevendays/SevenDayRankingView.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/ConfigCacheRegistry.h"
#include "tests/economy/sevendays/SevendaysWorld.h"
#include "tests/support/TestProviders.h"

namespace {

using namespace SevendaysTest;
using Zel::SevenDayRanking::Model::SevenDayRankingInfo;

// Seconds in a day. It is unsigned, so sums such as 8 * Day + 100 are worked out as uint32_t and
// then widen into the int64_t offsets.
constexpr uint32_t Day = 86400;
// A merge at 10:00 UTC of a day whose midnight (UTC) is MergeMidnight.
constexpr uint32_t MergeMidnight = 1'799'971'200;  // 1'800'000'000 rounded down to a day

// A world whose servers merged at local noon, with the clock set sinceMidnight seconds after local
// midnight of that day. In zone 8 local midnight is MergeMidnight - 28800 and the merge is at
// MergeMidnight + 14400. In a western zone, zone * 3600 is negative and the unsigned subtraction
// wraps round to the right later second.
struct Contest {
    SevendaysWorld world;
    // mergeTimes picks the configured contest: 1 has rows for days 1 and 2, 2 has none, and 3 has
    // a row for day 8.
    explicit Contest(int32_t zone, int64_t sinceMidnight, uint32_t mergeTimes = 1) {
        world.game->ServerTimezone(zone);
        // The merge happened at local noon of the merge day.
        world.game->SetGlobalInfo(0, mergeTimes,
                                  static_cast<uint32_t>(MergeMidnight - zone * 3600 + 12 * 3600));
        world.game->SetServerTime(static_cast<uint32_t>(MergeMidnight - zone * 3600 + sinceMidnight));
        // Last, because the day is worked out from the zone, the merge time and the clock set
        // above.
        world.ranking->RefreshCurrentDay();
    }
};

// The merge day is day 0 and the number rises at local midnight, not 24 hours after the merge. At
// offset Day only 12 hours have passed since the noon merge, yet the day is already 1. Offset 10
// lies before the merge and still gives 0, not a negative day.
TEST(SevenDayRankingProxy, TheCurrentDayCountsLocalMidnightsInEveryZone) {
    struct Case {
        int32_t zone;
        int64_t sinceMidnight;
        int32_t day;
    };
    for (const Case& c : std::vector<Case>{
             {0, 10, 0}, {8, 10, 0}, {-5, 10, 0}, {-5, Day - 1, 0}, {-5, Day, 1}, {8, 3 * Day + 5, 3}}) {
        Contest contest(c.zone, c.sinceMidnight);
        EXPECT_EQ(contest.world.ranking->CurrentDay(), c.day) << c.zone << " " << c.sinceMidnight;
    }
}

// The opening bound is exclusive and the closing one inclusive. Day - 60 is 23:59:00 of the merge
// day and still closed, one second later is open; 3 * Day - 60 is the last open second.
TEST(SevenDayRankingProxy, TheClaimOpensOnlyAfterTheContestDayHasRunOut) {
    struct Case {
        int64_t sinceMidnight;
        bool open;
    };
    // Day 1's rewards: after 23:59 of the merge day until 23:59 of day 3.
    for (const Case& c : std::vector<Case>{{Day - 61, false},
                                           {Day - 60, false},
                                           {Day - 59, true},
                                           {3 * Day - 60, true},
                                           {3 * Day - 59, false}})
        for (int32_t zone : {0, -5, 8}) {
            // The same offsets are tried in three zones because both bounds are local times.
            Contest contest(zone, c.sinceMidnight);
            EXPECT_EQ(contest.world.ranking->InGetRewardDayRange(1), c.open)
                << c.sinceMidnight << " " << zone;
        }
}

// Rank 0 means unranked and must land in tier 4, together with rank 21 beyond the last bound. A
// bare search for the first bound not below the rank would put 0 in tier 0, beside the winner.
TEST(SevenDayRankingProxy, TiersTakeTheFirstBoundThatHoldsTheRank) {
    struct Case {
        uint32_t rank;
        int32_t tier;
    };
    for (const Case& c : std::vector<Case>{{0, 4}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {20, 3}, {21, 4}}) {
        Contest contest(0, 10);
        P::ServerCompareInfo info;
        info.set_id(11);
        info.set_my_rank(c.rank);
        info.set_first_rank_charname("top");
        SevenDayRankingInfo* day = contest.world.ranking->GetInfoAtDay(1);
        ASSERT_NE(day, nullptr);
        day->UpdateInfo(info);
        // myRank holds the tier index, not the rank: ranks 2 and 3 both store 1.
        EXPECT_EQ(day->myRank, c.tier) << c.rank;
        EXPECT_EQ(*day->rank1PlayerName, "top");
        // The tier's reward is earned, the base reward always.
        std::vector<uint8_t> expected{0, 0, 0, 0, 1};
        // Rank 3 expects {0, 1, 0, 0, 1}. Tier 4 has no reward of its own, and slot 4 already
        // stands for the base reward.
        if (c.tier < 4)
            expected[static_cast<size_t>(c.tier)] = 1;
        EXPECT_EQ(day->availableRewardIndex, expected) << c.rank;
    }
}

// A slot holds 0 for not earned, 1 for claimable and 2 for received. Index 4 is the last of the
// five slots, so 9 and 1000 must neither be written nor make the list grow.
TEST(SevenDayRankingProxy, ReceivedIndexesBeyondTheTiersAreIgnored) {
    Contest contest(0, 10);
    SevenDayRankingInfo* day = contest.world.ranking->GetInfoAtDay(1);
    ASSERT_NE(day, nullptr);
    const std::vector<uint32_t> got{4, 9, 1000};
    day->UpdateRewards(&got);
    EXPECT_EQ(day->availableRewardIndex, (std::vector<uint8_t>{0, 0, 0, 0, 2}));
}

TEST(SevenDayRankingProxy, TheMainScreenDotLooksAtEveryClaimableDay) {
    Contest contest(0, Day + 100);  // day 1 over, day 2 running
    auto& r = *contest.world.ranking;
    EXPECT_TRUE(r.ShowReminderInMainUI());  // day 1's base reward waits
    const std::vector<uint32_t> got{4};
    // No rank was delivered, so the base reward in slot 4 is all that day 1 had to offer, and
    // marking it received clears the dot.
    r.RefreshGotRewards(1, got);
    EXPECT_FALSE(r.ShowReminderInMainUI());
    EXPECT_FALSE(r.CanGetRewardAtDay(2));
}

TEST(SevenDayRankingProxy, TheMainScreenDotCountsTheSevenContestDaysOnly) {
    // Merge count 3 has a row for day 8, whose claim is open on day 9.
    Contest contest(0, 8 * Day + 100, 3);
    auto& r = *contest.world.ranking;
    const std::vector<uint32_t> got{4};
    r.RefreshGotRewards(1, got);
    // Without this check the last expectation could pass simply because no reward was waiting at
    // all.
    ASSERT_TRUE(r.CanGetRewardAtDay(8));
    EXPECT_FALSE(r.CanGetRewardAtDay(1));
    EXPECT_FALSE(r.ShowReminderInMainUI());
}

TEST(SevenDayRankingProxy, AMergeCountWithoutRowsHidesTheFeature) {
    Contest contest(0, 10, 2);
    EXPECT_TRUE(contest.world.ranking->NoConfig());
    EXPECT_FALSE(contest.world.ranking->CanOpenFunc());
    // With no infos built, asking for a day's dates must give an empty text rather than reach for
    // a missing row.
    EXPECT_EQ(contest.world.ranking->GetEventDateRangeAtDay(1), "");
    // The merge count changes: the infos are built again for it.
    contest.world.game->SetGlobalInfo(0, 1, MergeMidnight + 12 * 3600);
    // RefreshCurrentDay is not called again here: the new merge count alone has to bring the rows
    // back.
    EXPECT_TRUE(contest.world.ranking->CanOpenFunc());
    EXPECT_EQ(contest.world.ranking->Infos().size(), 2u);
}

TEST(SevenDayRankingController, AClaimReplyMarksTheRewardsAndRefusalsChangeNothing) {
    Contest contest(0, Day + 100);
    int dayInfo = 0;
    std::vector<int32_t> rewardDays;
    // The address of the local serves as the listener's key.
    contest.world.rankingController->refreshDayInfoDelegate.Add(&dayInfo, [&] { ++dayInfo; });
    contest.world.rankingController->refreshRewardsDelegate.Add(&rewardDays,
                                                                [&](int32_t d) { rewardDays.push_back(d); });
    P::LOBBY2CLIENT_GetMergeServerCompareReward_Ret refused;
    // The refusal carries the same index and day as the accepted reply below, so the return code
    // alone makes the difference.
    refused.set_ret(19100999);
    refused.add_get_reward_indexs(4);
    refused.set_day(1);
    contest.world.Deliver(P::LOBBY2CLIENT_GETMERGESERVERCOMPAREREWARD_RET, refused);
    EXPECT_EQ(contest.world.ranking->GetInfoAtDay(1)->availableRewardIndex[4], 1);
    EXPECT_EQ(dayInfo, 0);
    P::LOBBY2CLIENT_GetMergeServerCompareReward_Ret ok;
    ok.set_ret(0);
    ok.add_get_reward_indexs(4);
    ok.set_day(1);
    contest.world.Deliver(P::LOBBY2CLIENT_GETMERGESERVERCOMPAREREWARD_RET, ok);
    // Slot 4 moves from 1 to 2, and both delegates fire once, the second with the day from the
    // reply.
    EXPECT_EQ(contest.world.ranking->GetInfoAtDay(1)->availableRewardIndex[4], 2);
    EXPECT_EQ(dayInfo, 1);
    EXPECT_EQ(rewardDays, (std::vector<int32_t>{1}));
    // The request names the row's identifier, 11 for day 1, while the reply names the day itself.
    contest.world.rankingController->SendGetRewardRequest(11, 4);
    auto sent = contest.world.Sent<P::CLIENT2Lobby_GetMergeServerCompareReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 11u);
    EXPECT_EQ(sent[0]->index(), 4u);
}

TEST(SevenDayRankingController, TheContestNoticeFillsTheDaysOfKnownRowsOnly) {
    Contest contest(0, 10);
    P::LOBBY2CLIENT_MergeServerCompare_Ntf ntf;
    auto* known = ntf.add_server_compare_info();
    known->set_id(12);
    known->set_my_rank(3);
    known->set_first_rank_charname("second day top");
    // No row has identifier 777, so this entry has no day to fill and must not disturb the others.
    ntf.add_server_compare_info()->set_id(777);
    contest.world.Deliver(P::LOBBY2CLIENT_MERGESERVERCOMPARE_NTF, ntf);
    // Identifier 12 is day 2's row, and rank 3 falls in tier 1.
    EXPECT_EQ(contest.world.ranking->GetInfoAtDay(2)->myRank, 1);
    EXPECT_FALSE(contest.world.ranking->GetInfoAtDay(1)->rank1PlayerName.has_value());
}

TEST(SevenDayRankingView, ADayWithoutAContestKeepsTheTabBeforeItAndNeverLoops) {
    using Zel::SevenDayRanking::View::SevenDayRankingView;
    {
        Contest contest(0, 10);  // contest rows for days 1 and 2 only
        auto* view = contest.world.ui->Open<SevenDayRankingView>(SevenDayRankingView::PATH);
        ASSERT_NE(view, nullptr);
        contest.world.Step(0.0, 2);
        struct Case {
            int32_t tap, shown;
        };
        // The taps run in order on one window, so each result depends on the tab before it. Tabs
        // count from 0: tab 5 is day 6, which has no row, so the view returns to tab 1; after tab
        // 0 is chosen, tab 6 returns to 0.
        for (const Case& c : std::vector<Case>{{1, 1}, {5, 1}, {0, 0}, {6, 0}}) {
            view->ClickToggle(c.tap);
            EXPECT_EQ(view->CurrentTabIndex(), c.shown) << c.tap;
        }
    }
    // Opened on a day without a contest, with no tab before it to go back to: it stays there.
    Contest late(0, 2 * Day + 5);
    auto* view = late.world.ui->Open<SevenDayRankingView>(SevenDayRankingView::PATH);
    ASSERT_NE(view, nullptr);
    late.world.Step(0.0, 2);
    EXPECT_EQ(view->CurrentTabIndex(), 2);
    // The day's tab is the one shown as chosen.
    for (int tab = 0; tab < SevenDayRankingView::TabCount; ++tab)
        EXPECT_EQ(late.world.In(SevenDayRankingView::PATH, "core/tabs/tab" + std::to_string(tab))
                      ->GetComponent<Engine::UIToggle>()
                      ->value(),
                  tab == 2)
            << tab;
}

// The window shows the body picture of the selected day's hero (the row's "showhero").
TEST(SevenDayRankingView, ShowsTheDaysHero) {
    using Zel::SevenDayRanking::View::SevenDayRankingView;
    Contest contest(0, 10);
    // The provider goes in before the window opens, so the hero row and the material can be found
    // when the view first asks for them.
    auto assets = std::make_shared<ZelTest::MemoryProvider>();
    assets->Put("config/hero", "HeroID,NameUIWordsID,HalfBody,ShowHalfBody\n22,9101,h22,1\n");
    assets->Put("texture_hero/h22/b0_m", "mat", ".mat");
    Engine::Resources::Get().AddProvider(assets);
    // Drops any hero table cached earlier, so the next read takes row 22 from the provider just
    // added.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    auto* view = contest.world.ui->Open<SevenDayRankingView>(SevenDayRankingView::PATH);
    ASSERT_NE(view, nullptr);
    contest.world.Step(0.0, 2);
    ASSERT_EQ(view->CurrentTabIndex(), 0);
    EXPECT_EQ(contest.world.In(SevenDayRankingView::PATH, "core/texHero")
                  ->GetComponent<Engine::UITexture>()
                  ->material(),
              "texture_hero/h22/b0_m");
    // Resources is shared by the whole process, so this provider would otherwise go on answering
    // lookups in later tests.
    Engine::Resources::Get().RemoveProvider(assets.get());
}

}  // namespace
