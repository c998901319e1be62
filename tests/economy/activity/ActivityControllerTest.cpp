/*
 * Drives the activity controller from both ends: a test hands the world an activity list, calls a
 * request method or delivers a server message, then checks what was sent, what the proxy now holds
 * and what the player sees. The order matters, because a reply naming an activity that is not in
 * the held list is dropped, so most tests deliver the list first. Requests are read back by
 * message type, and reading them does not use them up, so a repeated count of one means that
 * nothing new went out.
 */
#include <gtest/gtest.h>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityLotteryInfo.h"
#include "economy/activity/ActivityView.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/alert/MaskView.h"
#include "ui/util/UIUtil.h"

namespace ActivityTest {
namespace {

using Zel::Activity::Model::ActivityLotteryInfo;

// A mask already marked for destruction counts as gone, so tests can compare with null without
// waiting for the object to be freed.
Engine::SceneObject* Mask(ActivityWorld& w) {
    Engine::SceneObject* mask = w.ui->Get(Zel::UI::MaskView::PATH);
    return mask && !mask->destroying() ? mask : nullptr;
}

TEST(ActivityControllerTest, RefusedClaimShowsItsWordAndChangesNothing) {
    ActivityWorld w;
    P::ClientActivity a = Act(1, 1);
    Rows(a, {100}, {0});
    // The value 100 reaches the row's threshold of 100, so the row is claimable before the refusal
    // and has to stay claimable after it.
    a.set_value(100);
    w.List({a});
    w.controller->RequestActivityReward(1, 0, "", 1);
    auto sent = w.Sent<P::CLIENT2LOBBY_GetActivityReward_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 1u);
    EXPECT_EQ(sent[0]->number(), 1u);
    P::LOBBY2CLIENT_GetActivityReward_Ret ret;
    // The refusal also carries a source, so the test covers a nonzero code arriving together with
    // reward data.
    ret.set_ret(137000028);
    *ret.add_sources() = Source(1, 104, 50);
    w.Deliver(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, ret);
    EXPECT_EQ(w.FlyTexts(), (std::vector<std::string>{ActivityWorld::Word(137000028)}));
    EXPECT_EQ(w.proxy->GetClientActivityById(1)->rewardgot(0), 0u);
    EXPECT_TRUE(w.proxy->CanGetReward(1u));
}

TEST(ActivityControllerTest, ListIsFetchedOnceThenTheWindowOpensFromIt) {
    ActivityWorld w;
    Zel::UI::UIUtil::OpenActivityViewDirect();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetActivityData_Req>().size(), 1u);
    w.List({Act(1, 1)});
    Zel::UI::UIUtil::OpenActivityViewDirect({int32_t{12}});  // no exchange held: opens without a choice
    // Still one in total: the second call found the list held and sent no new request.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetActivityData_Req>().size(), 1u);
}

// Asked for with nothing held, the window opens when the list arrives; the list asked for alone (as the main
// screen does) opens nothing.
TEST(ActivityControllerTest, OnlyAWindowAskedForOpensWhenTheListArrives) {
    for (int32_t isOpen : {1, 0}) {
        ActivityWorld w;
        w.controller->RequestAcvityData(isOpen, {});
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetActivityData_Req>().size(), 1u) << isOpen;
        w.List({Act(1, 1)});
        // The window is checked only after a step, which gives a requested opening time to happen
        // and an unwanted one time to show.
        w.Step();
        EXPECT_EQ(w.ui->IsOpen(Zel::Activity::View::ActivityView::PrefabPath), isOpen != 0) << isOpen;
    }
}

TEST(ActivityControllerTest, WelcomeGodReplyWithoutSourcesIsLoggedAndIgnored) {
    ActivityWorld w;
    P::ClientActivity god = Act(7, 43);
    god.add_values(3);
    w.List({god});
    w.controller->RequestWelcomeGod(7, 1);
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_DoActivityOpt_Req>().size(), 1u);
    EXPECT_NE(Mask(w), nullptr);
    ZelTest::LogCapture log;
    P::LOBBY2CLIENT_DoActivityOpt_Ret ret;
    // The code reports success, but no source is added, so there is no amount to show as won.
    ret.set_ret(0);
    ret.set_act_id(7);
    w.Deliver(P::LOBBY2CLIENT_DOACTIVITYOPT_RET, ret);
    w.Step();
    EXPECT_TRUE(log.Contains("god-of-wealth reply without a won amount"));
    // The mask has to go even when the reply is unusable; otherwise it would block the player
    // until it timed out.
    EXPECT_EQ(Mask(w), nullptr);
    EXPECT_TRUE(w.FlyTexts().empty());
}

TEST(ActivityControllerTest, OperationReplyForAnActivityNotHeldIsIgnored) {
    ActivityWorld w;
    w.List({Act(1, 1)});
    ZelTest::LogCapture log;
    P::LOBBY2CLIENT_DoActivityOpt_Ret ret;
    ret.set_ret(0);
    ret.set_act_id(99);
    *ret.add_sources() = Source(1, 104, 5);
    w.Deliver(P::LOBBY2CLIENT_DOACTIVITYOPT_RET, ret);
    EXPECT_TRUE(log.Contains("not held; ignored"));
}

TEST(ActivityControllerTest, OperationMaskTimesOutWithoutAReply) {
    ActivityWorld w;
    w.List({Act(7, 43)});
    w.controller->RequestWelcomeGod(7, 0);
    ASSERT_NE(Mask(w), nullptr);
    // Twelve steps of one second must outlast the mask's timeout, so a longer timeout needs more
    // steps here.
    for (int k = 0; k < 12; ++k) w.Step(1.0, 1);
    EXPECT_EQ(Mask(w), nullptr);
}

// Three entries are filled in each per-lot list but only two in the limits, so the lot count must
// come from the limits and not from the longer lists.
P::ClientActivity Auction() {
    P::ClientActivity a = Act(5, 39);
    for (int i = 0; i < 3; ++i) {
        a.add_values(10);
        a.add_everyvalues(3);
        *a.add_rewards()->add_source() = Source(2, 121000060, 1);
        *a.add_values2()->add_source() = Source(1, 104, 10);
    }
    a.add_gettimes(6);
    a.add_gettimes(9);  // two limits: two lots
    return a;
}

TEST(ActivityControllerTest, AuctionRepliesUpdateTheLots) {
    ActivityWorld w;
    w.List({Auction()});
    auto info = std::dynamic_pointer_cast<ActivityLotteryInfo>(w.proxy->GetClientActivityInfo(5));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ChildCount(), 2);
    EXPECT_EQ(info->RewardsValue(0), 6u);
    EXPECT_EQ(info->RewardsValue(1), 9u);
    // A refresh stays due until the auction list has arrived; the same check is false after the
    // delivery below.
    EXPECT_TRUE(info->ShouldForceRefresh());

    P::LOBBY2CLIENT_Auction_Info_Ret list;
    list.set_activityid(5);
    list.add_num(12);  // more taken than the lot has
    list.add_num(4);
    list.add_buynum(1);
    list.add_buynum(2);
    list.add_win(1);  // shorter than num
    w.Deliver(P::LOBBY2CLIENT_GET_LIST_SELF, list);
    // Lot 0 has 10 and 12 are reported taken; the count is unsigned, so it must stop at 0 and not
    // wrap.
    EXPECT_EQ(info->RemainNum(0), 0u);
    EXPECT_TRUE(info->IsMyWin(0));
    // The win list has one entry, so lot 1 has none and must read as not won.
    EXPECT_FALSE(info->IsMyWin(1));
    EXPECT_EQ(info->WinnerCount(), 0);
    EXPECT_FALSE(info->ShouldForceRefresh());

    std::vector<int32_t> refreshed;
    w.controller->refreshLotteryItemDelegate.Add(w.root, [&](int32_t i) { refreshed.push_back(i); });
    P::LOBBY2CLIENT_Buy_Auction_Ret buy;
    buy.set_activityid(5);
    buy.set_index(1);
    buy.set_buynum(2);
    buy.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_BUY_AUCTION_SELF, buy);
    // The purchase of 2 adds to the 2 already held, giving 4. Taken goes from 4 to 6 of 10, which
    // leaves 4.
    EXPECT_EQ(info->MyBuyNum(1), 4u);
    EXPECT_EQ(info->RemainNum(1), 4u);
    // Code 361 empties the lot and leaves the player's own count alone; code 360 below instead
    // raises that count to the buy limit.
    buy.set_ret(361);
    w.Deliver(P::LOBBY2CLIENT_BUY_AUCTION_SELF, buy);
    EXPECT_EQ(info->RemainNum(1), 0u);
    EXPECT_EQ(info->MyBuyNum(1), 4u);
    buy.set_ret(360);
    w.Deliver(P::LOBBY2CLIENT_BUY_AUCTION_SELF, buy);
    EXPECT_EQ(info->MyBuyNum(1), info->BuyLimit(1));
    buy.set_index(7);  // beyond the lots
    buy.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_BUY_AUCTION_SELF, buy);
    // The delegate fires for refusals too, and even for index 7, so a listener must check the
    // index before using it.
    EXPECT_EQ(refreshed, (std::vector<int32_t>{1, 1, 1, 7}));
    // Four replies give two texts, matching the two that had a nonzero code.
    EXPECT_EQ(w.FlyTexts().size(), 2u);
}

TEST(ActivityControllerTest, BindRewardMarksTheBindingKind) {
    ActivityWorld w;
    auto* sdk = Zel::Platform::SdkBase::Instance();
    P::Lobby2Client_GetBindRewards_Ret ret;
    ret.set_ret(0);
    ret.set_type(0);
    w.Deliver(P::LOBBY2CLIENT_GET_BIND_REWARDS_RET, ret);
    EXPECT_TRUE(sdk->isGotEmailReward);
    // Type 0 must set the email flag alone. The flags live on a shared instance, so this check
    // needs the account flag to start out clear.
    EXPECT_FALSE(sdk->isGotAccountReward);
    ret.set_type(1);
    w.Deliver(P::LOBBY2CLIENT_GET_BIND_REWARDS_RET, ret);
    EXPECT_TRUE(sdk->isGotAccountReward);
}

TEST(ActivityControllerTest, WheelResultBeforeTheListIsIgnored) {
    ActivityWorld w;
    int fired = 0;
    w.proxy->RefreshTurnTableInfoHandler.Add(
        w.root,
        [&](uint32_t, uint32_t, const std::vector<P::ClientSource>&, uint32_t, uint32_t) { ++fired; });
    P::LOBBY2CLIENT_TurnTableResult_Ntf ntf;
    ntf.set_act_id(3);
    w.Deliver(P::LOBBY2CLIENT_TURNTABLERESULT_NTF, ntf);
    EXPECT_EQ(fired, 0);
    w.List({Act(3, 28)});
    // The same message is delivered again, so holding activity 3 is the only thing that changed
    // between no call and one.
    w.Deliver(P::LOBBY2CLIENT_TURNTABLERESULT_NTF, ntf);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace ActivityTest
