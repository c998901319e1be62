// The first-recharge steps, their countdown and the pop-ups a "recharge" click opens.
#include <gtest/gtest.h>

#include "economy/activity/ActivityProxy.h"
#include "economy/firstrecharge/FirstRecahrgeRepeatedlyView.h"
#include "economy/firstrecharge/FirstRechargeActivityView.h"
#include "economy/firstrecharge/FirstRechargeController.h"
#include "economy/firstrecharge/FirstRechargeOnceView.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "economy/firstrecharge/RegisterFirstRechargeComponents.h"
#include "game/ERefershType.h"
#include "home/mainui/HomeLinks.h"
#include "protocol/proto/activity.pb.h"
#include "tests/economy/recharge/RechargeWorld.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace RechargeTest;
using Zel::FirstRecharge::Model::EFirstRechargeTextType;
using Zel::FirstRecharge::Model::FirstRechargeProxy;
namespace R = Zel::UI::Reminder::FirstRechargeProxy;

// Feeds step notices to the first-recharge proxy and checks the button form, the countdown and the
// pop-ups that follow from them. Step and Notice build the messages, and a step's amount is ten
// times its index, so the amounts tell which step answered. FirstRechargeWorld adds the components
// and takes the proxy. Two inputs decide the pop-ups: the delivered steps, and the game's
// FirstChargeTimes count, where 0 means that the one-time offer still applies. Several answers are
// read twice, from the proxy and from the ReminderFeed.
P::ClientContinueCharge Step(uint32_t index, const std::string& name) {
    P::ClientContinueCharge step;
    step.set_index(index);
    step.set_cd(0);
    step.set_name(name);
    step.set_chargetype(1);
    step.add_chargevalue(index * 10);
    return step;
}

// Steps are numbered from 1, and current is passed on unchecked, so a test can name a step that
// the notice does not hold. Notice(2, 5, 600) carries steps 1 and 2 but says that 5 is current.
P::LOBBY2CLIENTContinueChargeNtf Notice(uint32_t steps, uint32_t current, uint32_t secondsLeft) {
    P::LOBBY2CLIENTContinueChargeNtf msg;
    for (uint32_t i = 1; i <= steps; ++i) *msg.add_conf() = Step(i, "step" + std::to_string(i));
    msg.set_starttime(0);
    msg.set_endtime(0);
    msg.set_index(current);
    msg.set_gettime(secondsLeft);
    msg.set_value(0);
    msg.set_complete(0);
    return msg;
}

// Components are registered, then added to the root, and the world is stepped once before the
// proxy's instance is taken; tests rely on proxy being set from then on.
struct FirstRechargeWorld : RechargeWorld {
    FirstRechargeProxy* proxy = nullptr;
    FirstRechargeWorld() {
        Zel::FirstRecharge::RegisterFirstRechargeComponents();
        Zel::FirstRecharge::AddFirstRechargeComponents(root);
        // The one-time offer is over unless a test says otherwise.
        game->SetRefreshCount(Zel::Game::ERefershType::FirstChargeTimes, 1);
        Step();
        proxy = FirstRechargeProxy::Instance();
    }
};

// One notice and the button form it must lead to; the first three fields go straight into Notice.
struct TextTypeCase {
    uint32_t steps, current, secondsLeft;
    EFirstRechargeTextType expected;
};

TEST(FirstRechargeProxy, TheButtonFormFollowsTheCurrentStepAndItsTimeLeft) {
    const TextTypeCase cases[] = {
        {3, 2, 0, EFirstRechargeTextType::HideIcon},    // no time left hides the button
        {3, 1, 600, EFirstRechargeTextType::HideTime},  // step 1 shows its name only
        {3, 2, 600, EFirstRechargeTextType::ShowTime},  // later steps count down
        {2, 5, 600, EFirstRechargeTextType::HideIcon},  // a current step the notice lacks
        {0, 0, 600, EFirstRechargeTextType::HideIcon},
    };
    for (const TextTypeCase& c : cases) {
        // The proxy keeps steps from earlier notices, so a shared world would let a step from one
        // case answer in the next.
        FirstRechargeWorld world;
        ASSERT_TRUE(world.proxy);
        world.Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF, Notice(c.steps, c.current, c.secondsLeft));
        EXPECT_EQ(world.proxy->GetFirstRechargeTextType(), c.expected) << c.steps << "/" << c.current;
        // The feed carries the same form as a plain number, hence the cast.
        EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::GetFirstRechargeTextType),
                  static_cast<int64_t>(c.expected));
    }
}

TEST(FirstRechargeProxy, TheCountdownRunsOnTheServerClockFromTheNotice) {
    FirstRechargeWorld world;
    int icons = 0;
    world.proxy->UpdateFirstRechargeIcon.Add(&icons, [&] { ++icons; });
    world.Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF, Notice(2, 2, 3600));
    EXPECT_EQ(icons, 1);
    // The proxy notes the server time at which the notice came and counts down from there.
    EXPECT_EQ(world.proxy->LastSetverTime(), int64_t{RechargeWorld::ServerNow});
    EXPECT_EQ(world.proxy->CdTimer(), 3600);
    EXPECT_EQ(world.proxy->GetCdTime(), 3600);
    // Only the server clock moves here and no frame is stepped: 3600 less the 100 seconds passed
    // leaves 3500.
    world.game->SetServerTime(RechargeWorld::ServerNow + 100);
    EXPECT_EQ(world.proxy->GetCdTime(), 3500);
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::GetCdTime), 3500);
    EXPECT_EQ(world.proxy->GetFirstRechargeName(), "step2");
    // The handler is filed under the address of icons, a local that dies before the world does, so
    // it is taken off while that address is still valid.
    world.proxy->UpdateFirstRechargeIcon.Remove(&icons);
}

TEST(FirstRechargeProxy, ASecondNoticeWithFewerStepsKeepsTheEarlierSurplus) {
    FirstRechargeWorld world;
    world.Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF, Notice(3, 1, 60));
    // The notice holds step 1 alone yet names step 3 as current, so the answers below can only
    // come from what the first notice left.
    P::LOBBY2CLIENTContinueChargeNtf shorter = Notice(1, 3, 60);
    // The new name shows that a step sent again is overwritten and not added a second time.
    shorter.mutable_conf(0)->set_name("renamed");
    world.Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF, shorter);
    // Step 1 was replaced while 2 and 3 were kept, which leaves three.
    EXPECT_EQ(world.proxy->StepCount(), 3u);
    ASSERT_TRUE(world.proxy->GetInfo(1));
    EXPECT_EQ(world.proxy->GetInfo(1)->name, "renamed");
    EXPECT_EQ(world.proxy->CurIndex(), 3u);
    EXPECT_EQ(world.proxy->GetFirstRechargeName(), "step3");
    // Step 3 is still the one from the first notice, with its amount of 3 * 10.
    EXPECT_EQ(world.proxy->GetChargeStalls(), (std::vector<uint32_t>{30}));
}

TEST(FirstRechargeProxy, WithoutAStepEveryAnswerIsEmpty) {
    FirstRechargeWorld world;
    // No notice has been delivered in this test, so there is no step to answer from; lists come
    // back unset and names come back empty.
    EXPECT_FALSE(world.proxy->GetChargeStalls());
    EXPECT_FALSE(world.proxy->GetRewardsByIndex(0, 0));
    EXPECT_EQ(world.proxy->GetTypeName(), "");
    EXPECT_EQ(world.proxy->GetFirstRechargeName(), "");
    EXPECT_FALSE(world.proxy->CanOpenFirstRecharge());
    EXPECT_EQ(world.proxy->FirstLogin(), 1u);
}

TEST(FirstRechargeProxy, TheOneTimeOfferShowsUntilTheFirstCharge) {
    FirstRechargeWorld world;
    // The fixture has set the charge count to 1, which ends the offer; putting it back to 0 below
    // brings the offer back.
    EXPECT_FALSE(world.proxy->CanShowFirstRechargeOnce());
    world.game->SetRefreshCount(Zel::Game::ERefershType::FirstChargeTimes, 0);
    EXPECT_TRUE(world.proxy->CanShowFirstRechargeOnce());
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::CanShowFirstRechargeOnce), 1);
}

TEST(FirstRechargeProxy, ARechargeEntryOpensTheApplyingPopUpsOrElseTheRechargeWindow) {
    {
        FirstRechargeWorld world;
        // With no step and the one-time offer over, nothing applies. The false result tells the
        // caller to go on to the recharge window itself.
        EXPECT_FALSE(world.proxy->OpenFirstRechargeView());
        world.Step();
        EXPECT_FALSE(world.ui->IsOpen(Zel::FirstRecharge::View::FirstRecahrgeRepeatedlyView::PATH));
        EXPECT_FALSE(world.ui->IsOpen(Zel::FirstRecharge::View::FirstRechargeOnceView::PATH));
    }
    {
        FirstRechargeWorld world;
        // Both conditions are met here, a running step and a charge count of 0, and the two
        // pop-ups open together; one does not rule out the other.
        world.Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF, Notice(2, 2, 600));
        world.game->SetRefreshCount(Zel::Game::ERefershType::FirstChargeTimes, 0);
        EXPECT_TRUE(world.proxy->OpenFirstRechargeView());
        world.Step();
        EXPECT_TRUE(world.ui->IsOpen(Zel::FirstRecharge::View::FirstRecahrgeRepeatedlyView::PATH));
        EXPECT_TRUE(world.ui->IsOpen(Zel::FirstRecharge::View::FirstRechargeOnceView::PATH));
        // No first-recharge activity is listed in this world, so its screen has no reason to open.
        EXPECT_FALSE(world.ui->IsOpen(Zel::FirstRecharge::View::FirstRechargeActivityView::PATH));
    }
    {
        // Through the function opener: a pop-up replaces the recharge window.
        FirstRechargeWorld world;
        // The charge count stays at 1, so the step pop-up alone is enough to keep the recharge
        // window shut.
        world.Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF, Notice(2, 2, 600));
        world.game->OpenFunctionWindow(Zel::Game::FunctionType::Recharge);
        world.Step();
        EXPECT_TRUE(world.ui->IsOpen(Zel::FirstRecharge::View::FirstRecahrgeRepeatedlyView::PATH));
        EXPECT_FALSE(world.ui->IsOpen(RechargeShopController::RECHARGE_SHOP_VIEW));
    }
}

// The main screen's recharge and diamond buttons ask the link the first-recharge feature installs: it opens
// the offers that apply and says whether one opened; the link goes with the feature.
TEST(FirstRechargeController, TheMainScreensRechargeLinkOffersTheFirstRechargePopUps) {
    FirstRechargeWorld world;
    const auto& link = Zel::MainUI::HomeLinks::Get().openFirstRechargeView;
    ASSERT_TRUE(link);
    EXPECT_FALSE(link()) << "no offer applies";
    world.Step();
    EXPECT_FALSE(world.ui->IsOpen(Zel::FirstRecharge::View::FirstRechargeOnceView::PATH));
    world.game->SetRefreshCount(Zel::Game::ERefershType::FirstChargeTimes, 0);
    EXPECT_TRUE(link());
    world.Step();
    EXPECT_TRUE(world.ui->IsOpen(Zel::FirstRecharge::View::FirstRechargeOnceView::PATH));
    // The step's name for the main screen's button.
    const auto& name = Zel::MainUI::HomeLinks::Get().firstRechargeName;
    ASSERT_TRUE(name);
    // The name link can be called before any notice and then gives an empty string.
    EXPECT_EQ(name(), "");
    world.Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF, Notice(3, 2, 600));
    EXPECT_EQ(name(), world.proxy->GetFirstRechargeName());
    // Finding "step" at position 0 proves a real name; the comparison above would also pass if
    // both sides were empty.
    EXPECT_EQ(name().rfind("step", 0), 0u) << name();
    // Destruction needs a frame to run its course, so the links are checked after a step.
    Engine::SceneObject::Destroy(Zel::FirstRecharge::Controller::FirstRechargeController::Instance());
    world.Step();
    EXPECT_FALSE(Zel::MainUI::HomeLinks::Get().openFirstRechargeView);
    EXPECT_FALSE(Zel::MainUI::HomeLinks::Get().firstRechargeName);
}

TEST(FirstRechargeProxy, TheFirstRechargeActivityCountsOnlyUntilItsRewardIsTaken) {
    FirstRechargeWorld world;
    auto* activities = world.root->AddComponent<Zel::Activity::Model::ActivityProxy>();
    world.Step();
    EXPECT_FALSE(world.proxy->GetFirstRechargeActivity());
    auto activity = std::make_shared<P::ClientActivity>();
    activity->set_id(7001);
    activity->set_actype(FirstRechargeProxy::FirstRechargeActivityType);
    // The proxy shares this object with the test, so the reward mark added below is seen without
    // adding the activity again.
    activities->AddClientActivity(activity);
    EXPECT_TRUE(world.proxy->GetFirstRechargeActivity());
    EXPECT_EQ(Zel::UI::ReminderFeed::Get().Value(R::GetFirstRechargeActivity), 1);
    // One mark in rewardgot is enough for the activity to stop counting, although it is still
    // listed.
    activity->add_rewardgot(1);
    EXPECT_FALSE(world.proxy->GetFirstRechargeActivity());
}

TEST(FirstRechargeController, AChoiceIsSentAndItsReplyOpensTheRechargeWindowOrShowsTheError) {
    FirstRechargeWorld world;
    EXPECT_TRUE(Zel::FirstRecharge::Controller::FirstRechargeController::Instance()->RequestChoose(2));
    auto sent = world.Sent<P::CLIENT2LOBBYContinueChargeChooseReq>();
    ASSERT_EQ(sent.size(), 1u);
    // The choice goes out as given, with no shift between the argument and the message.
    EXPECT_EQ(sent[0]->choose(), 2u);
    P::LOBBY2CLIENTContinueChargeChooseRet refused;
    // A nonzero code is a refusal: its word flies, and the recharge window stays shut.
    refused.set_ret(10610018);
    refused.set_choose(2);
    world.Deliver(P::LOBBY2CLIENT_CONTINUE_CHARGE_CHOOSE_RET, refused);
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{RechargeWorld::Word(10610018)}));
    EXPECT_FALSE(world.ui->IsOpen(RechargeShopController::RECHARGE_SHOP_VIEW));
}

}  // namespace
