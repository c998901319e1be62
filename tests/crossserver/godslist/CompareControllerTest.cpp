// The server's god lists' model and dialogue: the state builds today's task groups and leads to the
// god-list screen (through the last ranking when a reward window is open), the silent fetch only lights the
// main screen's dot, the claims, and the local estimates of experience and stars between two reports.
#include <gtest/gtest.h>

#include <tuple>

#include "campaign/mapnew/ChapterStars.h"
#include "crossserver/godslist/GodsLiatRankToggleTempleteView.h"
#include "crossserver/godslist/GodsListRankView.h"
#include "crossserver/godslist/GodsListRewardView.h"
#include "crossserver/godslist/GodsListView.h"
#include "home/mainui/GodRankTasks.h"
#include "protocol/proto/login.pb.h"
#include "tests/crossserver/godslist/GodsListWorld.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace GodsListTest;
using Zel::GodList::View::GodsListRankView;
using Zel::GodList::View::GodsListRewardView;
using Zel::GodList::View::GodsListView;

// Drives the god lists' proxy the way the server would: a test builds a GodsListWorld, delivers
// protocol replies into it, then checks the proxy's fields, the requests sent back and which
// screen is opening. A state reply builds the task groups that later experience and star reports
// are measured against. IsFirstTimeGetGodRank is the shared switch: while it is true a reply
// counts as the silent fetch and opens no screen unless a function window tap asked for it, so
// tests of the screen path set it to false before delivering. The main screen's dot is read from
// the reminder feed, apart from the proxy's own reminder flags.
bool Dot() {
    return Zel::UI::ReminderFeed::Get().Test(Zel::UI::Reminder::CompareProxy::RefreshIconReminder);
}
// Reduces the rows to their ids in the same order, so that a group can be compared with a literal
// list and a failure prints numbers rather than pointers.
std::vector<uint32_t> TaskIds(const std::vector<CompareTaskData::Ptr>& tasks) {
    std::vector<uint32_t> out;
    for (const auto& t : tasks) out.push_back(t->id);
    return out;
}

// Checks how a group splits its tasks: claimed ones in Got, those whose target the value has
// reached in Can, the others in Not.
TEST(CompareController, TheStateBuildsTodaysTaskGroupsByClaimAndValue) {
    GodsListWorld w;
    w.proxy->IsFirstTimeGetGodRank = false;
    // State takes pairs of quantity and value, then the claimed task ids. With 25 stars and task
    // 11 claimed, task 12 (target 20) can be claimed, and task 13 stays pending because its target
    // lies above 25.
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({{7, 25}}, {11}));
    ASSERT_EQ(w.proxy->GodRankinfoDic.size(), 2u) << "A and C run on day 2";
    auto a = w.proxy->GetGodRankInfo(CompareData::GetCompareData(1));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->RankType, P::ERankType_God_StarGot);
    EXPECT_EQ(a->TaskValue, 25u);
    EXPECT_EQ(TaskIds(a->GotCompareTaskDataLis), std::vector<uint32_t>{11});
    EXPECT_EQ(TaskIds(a->CanCompareTaskDataLis), std::vector<uint32_t>{12});
    EXPECT_EQ(TaskIds(a->NotCompareTaskDataLis), std::vector<uint32_t>{13});
    // C counts logins: a group, but no leaderboard tab.
    auto c = w.proxy->GetGodRankInfo(CompareData::GetCompareData(5));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->RankType, P::ERankType_None);
    // ERankTypes and TagStrings describe the same leaderboard tabs side by side, so a group of
    // rank type None must add to neither.
    EXPECT_EQ(w.proxy->ERankTypes, std::vector<int32_t>{P::ERankType_God_StarGot});
    EXPECT_EQ(w.proxy->TagStrings, std::vector<uint32_t>{19100960});
    EXPECT_EQ(w.proxy->ThisRankType(), P::ERankType_God_StarGot);
    EXPECT_TRUE(w.proxy->IsSgowReminder) << "task 12 can be claimed";
    EXPECT_TRUE(w.ui->IsOpening(GodsListView::PATH)) << "no reward window: the screen opens at once";

    // An empty value list leaves every target pending.
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({}));
    // A reply with nothing but ret set must count as zero progress and no claims, instead of
    // leaving the earlier numbers. Task 11, claimed in the first reply, is pending again, which
    // makes three.
    P::Lobby2Client_GodRank_Ret empty;
    empty.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, empty);
    a = w.proxy->GetGodRankInfo(CompareData::GetCompareData(1));
    EXPECT_EQ(a->TaskValue, 0u);
    EXPECT_EQ(a->NotCompareTaskDataLis.size(), 3u);
    EXPECT_FALSE(w.proxy->IsSgowReminder);
    // The lookup by rank type hands out the same shared group as the lookup by row, so a change
    // made through one is seen through the other. A type that has no group today gives null.
    EXPECT_EQ(w.proxy->GetGodRankInfoByERankType(P::ERankType_God_StarGot), a);
    EXPECT_FALSE(w.proxy->GetGodRankInfoByERankType(P::ERankType_God_ExpGet));
}

// The order under test is tap, state request, state reply, last-ranking request, last-ranking
// reply, screen. A screen opened on the state reply would come up before the last ranking is
// known.
TEST(CompareController, AnOpenRewardWindowAsksForTheLastRankingWhoseReplyOpensTheScreen) {
    GodsListWorld w;
    // Day 5 lies in the reward window of competition 2 while competition 4 runs, so both
    // LastCompare and ThisCompare are set.
    w.OnDay(5);
    w.proxy->IsFirstTimeGetGodRank = false;
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::GodRank);
    ASSERT_EQ(w.Sent<P::Client2Lobby_GodRank_Req>().size(), 1u) << "function window 208";
    // The stars' rank reward was received: A' is the last competition, paired with A whose quantity is 7.
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({{8, 150}}, {}, {7}));
    EXPECT_EQ(w.proxy->LastCompare->compareId, 2u);
    EXPECT_EQ(w.proxy->ThisCompare->compareId, 4u);
    EXPECT_TRUE(w.proxy->isGotLastRankReward);
    auto asked = w.Sent<P::Client2Lobby_GetLastGodRank_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->compare_id(), 2u);
    EXPECT_FALSE(w.ui->IsOpening(GodsListView::PATH));
    // The argument is the player's own place. Third place would light the rank reminder, but the
    // state listed quantity 7 among the received rank rewards.
    w.LastRanking(3);
    ASSERT_EQ(w.proxy->LastClientRankList.size(), 1u);
    EXPECT_FALSE(w.proxy->IsSgowRankReminder) << "already received";
    EXPECT_TRUE(w.ui->IsOpening(GodsListView::PATH));
}

TEST(CompareController, TheSilentFetchOnlyLightsTheDotAndAPlacedLastRankingLightsIt) {
    GodsListWorld w;
    w.OnDay(5);
    ASSERT_TRUE(Zel::MainUI::IGodRankTasks::Get()) << "the god lists install the main screen's records";
    Zel::MainUI::IGodRankTasks::Get()->SilentFetch();
    ASSERT_EQ(w.Sent<P::Client2Lobby_GodRank_Req>().size(), 1u);
    // 50 experience is below task 31's target of 100, so no task can light the dot here. That
    // leaves the last ranking as the one possible cause in the checks below.
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({{8, 50}}));
    EXPECT_FALSE(w.proxy->IsSgowReminder);
    EXPECT_TRUE(w.proxy->IsFirstTimeGetGodRank) << "still waiting for the last ranking";
    ASSERT_EQ(w.Sent<P::Client2Lobby_GetLastGodRank_Req>().size(), 1u);
    // Unranked: nothing to claim.
    w.LastRanking(0);
    EXPECT_FALSE(w.proxy->IsSgowRankReminder);
    EXPECT_FALSE(Dot());
    EXPECT_FALSE(w.proxy->IsFirstTimeGetGodRank);
    EXPECT_FALSE(w.ui->IsOpening(GodsListView::PATH)) << "the silent fetch opens nothing";
    // A placed ranking whose reward was not received lights both flags and the dot.
    w.proxy->IsFirstTimeGetGodRank = true;
    w.LastRanking(3);
    EXPECT_TRUE(w.proxy->IsSgowRankReminder);
    EXPECT_TRUE(w.proxy->IsSgowReminder);
    EXPECT_TRUE(Dot());
    EXPECT_FALSE(w.ui->IsOpening(GodsListView::PATH));
}

// The tap must win over the flag: IsFirstTimeGetGodRank is still true when the window is opened,
// yet the reply has to bring up the screen. Otherwise a player who taps before the main screen's
// fetch would see nothing happen.
TEST(CompareController, AFunctionWindowTapBeforeAnySilentFetchOpensTheScreen) {
    GodsListWorld w;
    ASSERT_TRUE(w.proxy->IsFirstTimeGetGodRank) << "as the component starts";
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::GodRank);
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({{7, 5}}));
    EXPECT_TRUE(w.ui->IsOpening(GodsListView::PATH));
}

TEST(CompareController, RefusedRepliesChangeNothingButARefusedClaimEndsTheClaim) {
    GodsListWorld w;
    w.proxy->IsFirstTimeGetGodRank = false;
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({{7, 25}}));
    P::Lobby2Client_GodRank_Ret refused;
    // A nonzero ret is a refusal, and the same number is the id of the word shown to the player.
    // The message carries no values, so applying it like a state would drop the 25 to 0.
    refused.set_ret(19100971);
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, refused);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19100971));
    EXPECT_EQ(w.proxy->GetGodRankInfo(CompareData::GetCompareData(1))->TaskValue, 25u);
    // Puts the proxy in the middle of a claim. While this flag is set no other claim is sent, so a
    // refusal that left it set would keep blocking the claim buttons.
    w.proxy->IsGetingTaskReward = true;
    P::Lobby2Client_GetGodRankTaskReward_Ret claim;
    claim.set_ret(19100972);
    w.Deliver(P::LOBBY2CLIENT_GET_GOD_RANK_TASK_REWARD_RET, claim);
    EXPECT_FALSE(w.proxy->IsGetingTaskReward);
}

// Builds a character update holding just the given attributes, in the given order. Those left out
// are absent rather than zero, which lets a test send experience without a level.
P::LOBBY2CLIENT_CharBaseInfoUpdate Update(std::vector<std::pair<int, uint32_t>> attrs) {
    P::LOBBY2CLIENT_CharBaseInfoUpdate u;
    for (auto [type, value] : attrs) {
        auto* a = u.add_attrlist();
        a->set_attrtype(static_cast<P::CoinType>(type));
        a->set_attrval(value);
    }
    return u;
}

TEST(CompareController, ExperienceAcrossSeveralLevelsCountsTowardsTheExperienceTasks) {
    GodsListWorld w;
    w.memory->Put("config/playerexp", "PlayerLv,PlayerExp\n12,100\n13,200\n14,300\n");
    // Drops configs that were already cached, so that the experience table put above is the one
    // read.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    w.OnDay(5);
    w.proxy->IsFirstTimeGetGodRank = false;
    // The gain is measured from the experience held before the update, so this has to be set
    // before any update is delivered.
    w.game->SetBaseRes(Zel::Game::EBaseResType::Exp, 50);
    // Task 31 (target 100) is passed as claimed: at 500 it would otherwise be claimable and light
    // the dot from the start. That leaves 1000 as the one pending target.
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({{8, 500}}, {31}));
    auto b = w.proxy->GetGodRankInfoByERankType(P::ERankType_God_ExpGet);
    ASSERT_TRUE(b);
    ASSERT_EQ(b->NotCompareTaskTargets, std::vector<uint32_t>{1000});
    // Level 12 (50 of 100) to level 14 (30 in): the rest of 12, all of 13 and 30.
    w.Deliver(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, Update({{P::CoinType_Level, 14}, {P::CoinType_Exp, 30}}));
    // (100 - 50) + 200 + 30 = 280, added to the server's 500.
    EXPECT_EQ(b->TaskValue, 780u);
    EXPECT_EQ(w.proxy->NewLevel, 0u);
    EXPECT_FALSE(Dot());
    // Experience inside a level: the difference.
    w.Deliver(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, Update({{P::CoinType_Exp, 130}}));
    // 130 - 30 = 100 on top of 780.
    EXPECT_EQ(b->TaskValue, 880u);
    // Reaching the target lights the dot and leaves the value.
    w.Deliver(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, Update({{P::CoinType_Exp, 250}}));
    // 880 + (250 - 130) = 1000 meets the pending target. In that case the sum is not stored, so
    // TaskValue still reads 880.
    EXPECT_EQ(b->TaskValue, 880u);
    EXPECT_TRUE(Dot());
}

// A lit dot must not make the update handler skip its counting, or the value would fall behind the
// player's real experience.
TEST(CompareController, ALevelUpWhileTheDotIsLitStillCountsAndLeavesNothingBehind) {
    GodsListWorld w;
    w.memory->Put("config/playerexp", "PlayerLv,PlayerExp\n12,100\n13,200\n14,300\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    w.OnDay(5);
    w.proxy->IsFirstTimeGetGodRank = false;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Exp, 50);
    // Task 31 (100) is reached: the dot is lit.
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({{8, 200}}));
    ASSERT_TRUE(w.proxy->IsSgowReminder);
    auto b = w.proxy->GetGodRankInfoByERankType(P::ERankType_God_ExpGet);
    w.Deliver(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, Update({{P::CoinType_Level, 13}, {P::CoinType_Exp, 20}}));
    EXPECT_EQ(b->TaskValue, 270u) << "50 left of level 12 and 20 of level 13";
    // Both fields hold parts of an update until it is counted. They must be cleared on this path
    // too, or the old level could be mixed into the next update, which brings experience only.
    EXPECT_EQ(w.proxy->NewLevel, 0u);
    EXPECT_EQ(w.proxy->NewExp, 0u);
    // The dot goes out (task 31 claimed); an update with experience only counts its difference.
    w.proxy->IsSgowReminder = false;
    w.Deliver(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE, Update({{P::CoinType_Exp, 60}}));
    // 60 - 20 = 40 on top of 270, still short of the pending 1000.
    EXPECT_EQ(b->TaskValue, 310u);
}

TEST(CompareController, StarsGainedOnAStageRecordTheirSumOrLightTheDot) {
    GodsListWorld w;
    w.proxy->IsFirstTimeGetGodRank = false;
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({{7, 5}}));
    // Stage results reach the god lists through this shared hook, called with the stars before and
    // after. The assertion makes sure it has been installed before the test calls it.
    auto& improved = Zel::MapNew::Model::ChapterStars::improved;
    ASSERT_TRUE(improved);
    improved(1, 3);
    // 5 + (3 - 1) = 7 is kept in LastGotStars. It is below the first target, 10, so the dot stays
    // dark, and TaskValue keeps the server's 5.
    EXPECT_EQ(w.proxy->LastGotStars, 7u);
    EXPECT_EQ(w.proxy->GetGodRankInfo(CompareData::GetCompareData(1))->TaskValue, 5u);
    EXPECT_FALSE(Dot());
    improved(0, 5);
    EXPECT_TRUE(Dot()) << "5 + 5 reaches the first target, 10";
}

TEST(CompareController, GodListRankingsGoToTheRankingScreenOrToThePendingRewardView) {
    GodsListWorld w;
    w.OnDay(5);
    w.proxy->IsFirstTimeGetGodRank = false;
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({{8, 150}}));
    P::LOBBY2CLIENT_GetRankData_Ret ranking;
    ranking.set_ret(0);
    *ranking.mutable_info() = GodsListWorld::Ranking(P::ERankType_God_ExpGet, 2, {"Bo", "Ann", "Cy"});
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, ranking);
    auto* rankView = w.ui->Get<GodsListRankView>(GodsListRankView::PATH);
    ASSERT_TRUE(rankView);
    EXPECT_EQ(rankView->Rows().size(), 3u);
    ASSERT_EQ(rankView->Tabs().size(), 1u) << "one tab per leaderboard of today's groups";
    EXPECT_TRUE(rankView->Tabs()[0]->isChoose);
    EXPECT_FALSE(w.ui->IsOpening(GodsListRewardView::PATH));
    // Closes the ranking screen and runs a step, so that the checks below see only what the second
    // reply opens.
    w.ui->Close(GodsListRankView::PATH);
    w.Step();
    // Asked by the running competition's button: its reward view instead.
    w.proxy->notOpen = true;
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, ranking);
    EXPECT_TRUE(w.ui->IsOpening(GodsListRewardView::PATH));
    EXPECT_FALSE(w.ui->IsOpening(GodsListRankView::PATH));
    // The flag serves one reply. Left set, the next ranking asked for by a tab would land in the
    // reward view as well.
    EXPECT_FALSE(w.proxy->notOpen);
}

// A tap on the chosen tab asks nothing; a tap on another tab moves the choice and always asks the server
// again, and its reply refills the rows under the tabs already built.
TEST(CompareController, OnlyATapOnAnotherRankingTabAsksForItsRanking) {
    GodsListWorld w;
    w.OnDay(5);
    w.proxy->IsFirstTimeGetGodRank = false;
    w.Deliver(P::LOBBY2CLIENT_GOD_RANK_RET, GodsListWorld::State({{8, 150}}));
    // Day 5 has a single leaderboard, so a second one is put in by hand, before the reply that
    // builds the tabs. The two lists belong together by index and must keep the same length and
    // order.
    w.proxy->ERankTypes = {P::ERankType_God_ExpGet, P::ERankType_God_StarGot};
    w.proxy->TagStrings = {19100961, 19100960};
    P::LOBBY2CLIENT_GetRankData_Ret ranking;
    ranking.set_ret(0);
    *ranking.mutable_info() = GodsListWorld::Ranking(P::ERankType_God_ExpGet, 2, {"Bo", "Ann", "Cy"});
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, ranking);
    auto* view = w.ui->Get<GodsListRankView>(GodsListRankView::PATH);
    ASSERT_TRUE(view);
    auto tabs = view->Tabs();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_TRUE(tabs[0]->isChoose);
    EXPECT_FALSE(tabs[1]->isChoose);
    // Forgets the requests sent so far, so that the empty result below speaks for the tap alone.
    w.ClearSent();
    view->ClickToggle(tabs[0]);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetRankData_Req>().empty()) << "the chosen tab";
    // The order matters: each tap has to hit the tab that is not chosen at that moment, first 1
    // and then back to 0. The tap back sends a request as well, although that ranking was
    // delivered before, so it is not answered from kept rows.
    for (auto [tapped, other, type] :
         {std::tuple{1, 0, P::ERankType_God_StarGot}, {0, 1, P::ERankType_God_ExpGet}}) {
        w.ClearSent();
        view->ClickToggle(tabs[tapped]);
        const auto asked = w.Sent<P::CLIENT2LOBBY_GetRankData_Req>();
        ASSERT_EQ(asked.size(), 1u) << tapped;
        EXPECT_EQ(asked[0]->type(), type) << tapped;
        EXPECT_TRUE(tabs[tapped]->isChoose) << tapped;
        EXPECT_FALSE(tabs[other]->isChoose) << tapped;
    }
    *ranking.mutable_info() = GodsListWorld::Ranking(P::ERankType_God_StarGot, 0, {"Di"});
    w.Deliver(P::LOBBY2CLIENT_GETRANKDATA_RET, ranking);
    EXPECT_EQ(view->Tabs().size(), 2u) << "the tabs are built once";
    // The single row replaces the earlier three rather than joining them.
    EXPECT_EQ(view->Rows().size(), 1u);
}

}  // namespace
