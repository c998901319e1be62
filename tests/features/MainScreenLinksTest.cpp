// The main screen through the client's own links to the features above it: the returning-player window that
// opens by itself once per login, its entry button, the recruitment preview in its rank mode, the chat and
// shop windows its buttons fill, the recruitment's box state asked at each start, and the title over the
// main player's head in the town.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/map/MapProxy.h"
#include "campaign/mapnew/MapController.h"
#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ActivityView.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/RecruitPreviewView.h"
#include "economy/lottery/RegisterLotteryComponents.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/regression/RegisterRegressionComponents.h"
#include "economy/regression/RegressionProxy.h"
#include "economy/regression/RegressionView.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopView.h"
#include "economy/welfare/DiaoChanRewardController.h"
#include "economy/welfare/DiaoChanRewardProxy.h"
#include "economy/welfare/SignInProxy.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "features/MainScreenLinks.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/SendSeam.h"
#include "hero/equip/EquipNewProxy.h"
#include "heroscreens/heroawake/HeroAwakeProxy.h"
#include "home/HomeCameraController.h"
#include "home/HomeProxy.h"
#include "home/HomeScenes.h"
#include "home/HomeSoldierInstance.h"
#include "home/homenew/HomeNewNpcInstance.h"
#include "home/homenew/HomeNewProxy.h"
#include "home/mainui/HomeLinks.h"
#include "items/model/ItemProxy.h"
#include "modes/treasure/TreasureData.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/uncharted/UnchartedController.h"
#include "modes/worldboss/WorldBossProxy.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/shop.pb.h"
#include "social/chat/ChatView.h"
#include "tests/home/HomeTestWorld.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TodayFirstLogin.h"
#include "ui/util/UIUtil.h"

namespace {

using HomeTest::HomeWorld;
using Zel::MainUI::HomeLinks;
using Zel::MainUI::MainUIView;
using Zel::Regression::Model::RegressionProxy;
using Zel::Regression::View::RegressionView;

// The main screen's links as the client installed them, put back when a test is done.
struct SavedLinks {
    // The default member initialisers run as a SavedLinks is constructed, so each member holds its
    // link as it stood before the test could replace it. The decltype takes the link's declared
    // type, so a changed signature needs no edit here. A link that a test starts to replace needs
    // both a member here and an assignment in the destructor, or the replacement stays installed
    // for the tests that follow in the same process.
    decltype(HomeLinks::regressionFirstLoading) regressionFirstLoading = HomeLinks::regressionFirstLoading;
    decltype(HomeLinks::regressionLoaded) regressionLoaded = HomeLinks::regressionLoaded;
    decltype(HomeLinks::retrieveGuildMemberList) retrieveGuildMemberList = HomeLinks::retrieveGuildMemberList;
    decltype(HomeLinks::requestArenaInfo) requestArenaInfo = HomeLinks::requestArenaInfo;
    decltype(HomeLinks::requestOpenBoxInfo) requestOpenBoxInfo = HomeLinks::requestOpenBoxInfo;
    decltype(HomeLinks::chatToWorld) chatToWorld = HomeLinks::chatToWorld;
    decltype(HomeLinks::shopWithNoFunction) shopWithNoFunction = HomeLinks::shopWithNoFunction;
    decltype(HomeLinks::openRecruitPreview) openRecruitPreview = HomeLinks::openRecruitPreview;
    decltype(HomeLinks::countFirstLogin) countFirstLogin = HomeLinks::countFirstLogin;
    decltype(HomeLinks::chooseWelfareTab) chooseWelfareTab = HomeLinks::chooseWelfareTab;
    decltype(HomeLinks::activityByType) activityByType = HomeLinks::activityByType;
    decltype(MainUIView::followFeatureEvents) followFeatureEvents = MainUIView::followFeatureEvents;
    // As the first base of LinkedHome this part is constructed before HomeWorld and destroyed
    // after it. The world is therefore torn down with the test's links still in place, and only
    // then are the saved ones put back.
    ~SavedLinks() {
        MainUIView::followFeatureEvents = followFeatureEvents;
        HomeLinks::countFirstLogin = countFirstLogin;
        HomeLinks::chooseWelfareTab = chooseWelfareTab;
        HomeLinks::activityByType = activityByType;
        HomeLinks::regressionFirstLoading = regressionFirstLoading;
        HomeLinks::regressionLoaded = regressionLoaded;
        HomeLinks::retrieveGuildMemberList = retrieveGuildMemberList;
        HomeLinks::requestArenaInfo = requestArenaInfo;
        HomeLinks::requestOpenBoxInfo = requestOpenBoxInfo;
        HomeLinks::chatToWorld = chatToWorld;
        HomeLinks::shopWithNoFunction = shopWithNoFunction;
        HomeLinks::openRecruitPreview = openRecruitPreview;
    }
};

// The home world with the returning-player event's model and the client's links; the links are put back as
// they were afterwards.
struct LinkedHome : SavedLinks, HomeWorld {
    // Points to the component that the constructor adds to the root; the fixture itself never
    // deletes it. It is null until the constructor body has added it.
    RegressionProxy* regression = nullptr;

    // The default level of 12 lies above level 10, where the event's function opens, so a test
    // that passes no level can see the window open. Tests of the closed function pass a lower
    // level, such as 9.
    explicit LinkedHome(uint32_t level = 12) : HomeWorld(1001, level) {
        Zel::Regression::RegisterRegressionComponents();
        Zel::Lottery::RegisterLotteryComponents();
        regression = root->AddComponent<RegressionProxy>();
        // SavedLinks has already copied the links when this body runs, so what is installed here
        // is undone for the saved members once the world is gone.
        Zel::Features::LinkMainScreen();
        // Notice and RunningActivity express their times relative to the server clock, so the
        // clock is set before a test can call either.
        game->SetServerTime(1'000'000);
        Step();
    }
    // The event's notice of a login; `endsIn` seconds from now (negative: already over).
    void Notice(int64_t endsIn, bool isReturn) {
        // The event always begins 100 seconds before now, so endsIn alone decides whether it still
        // runs. With 3600 it spans from now - 100 to now + 3600; with -10 it spans from now - 100
        // to now - 10, which is an event that began and is already over. The task list is left
        // empty because these tests look only at the button and the window.
        google::protobuf::RepeatedPtrField<Zel::Protocol::ReturnTask> none;
        regression->Init(game->ServerTimeTicksSEC() - 100, none, game->ServerTimeTicksSEC() + endsIn, {2, 3},
                         isReturn);
    }
    bool WindowOpen() const { return ui->IsOpen(RegressionView::PrefabPath); }
    // Both views are closed, so a later WindowOpen tells only what the new start of the main
    // screen opened, not what was left from the previous one. The Step runs with both closed
    // before the screen is opened again. A MainUIView pointer taken before this call belongs to
    // the closed screen, so callers that go on using the view must fetch it again.
    void Reopen() {
        ui->Close(RegressionView::PrefabPath);
        ui->Close(MainUIView::PrefabPath);
        Step();
        OpenMainScreen();
    }
};

TEST(MainScreenLinks, TheReturningPlayersWindowOpensByItselfOnceALogin) {
    LinkedHome world;
    // The notice comes before the main screen is opened because the window opens as part of the
    // screen's start, which reads what the model holds at that moment.
    world.Notice(3600, true);
    MainUIView* view = world.OpenMainScreen();
    EXPECT_TRUE(view->ObjectActive("regressionBtn"));
    EXPECT_TRUE(world.WindowOpen());
    // This flag is what limits the opening to once a login: the start that opens the window clears
    // it, and the start in Reopen then finds it false.
    EXPECT_FALSE(world.regression->isFirstLoading);
    world.Reopen();
    EXPECT_FALSE(world.WindowOpen()) << "the second start of the main screen leaves it closed";
    // The button opens it while the event runs.
    view = MainUIView::Get();
    ASSERT_NE(view, nullptr);
    // The button does not depend on isFirstLoading: the flag was cleared by the first start, yet
    // the click still opens the window.
    view->Click("ClickOpenRegression");
    EXPECT_TRUE(world.WindowOpen());
}

TEST(MainScreenLinks, TheWindowStaysClosedForAPlayerWhoDidNotComeBackOrWhileItsFunctionIsClosed) {
    {
        LinkedHome world;
        // With isReturn false the event still runs, so the entry button shows while the window
        // stays closed. The button follows the event's time; the window also needs a player who
        // came back.
        world.Notice(3600, false);
        MainUIView* view = world.OpenMainScreen();
        EXPECT_TRUE(view->ObjectActive("regressionBtn"));
        EXPECT_FALSE(world.WindowOpen());
    }
    {
        // At level 9 the start finds the function closed and must leave isFirstLoading set, as
        // clearing it would use up the single opening without showing anything. After the rise to
        // level 10 the next start still finds the flag set and opens the window.
        LinkedHome world(9);  // the event's function opens at 10
        world.Notice(3600, true);
        world.OpenMainScreen();
        EXPECT_FALSE(world.WindowOpen());
        EXPECT_TRUE(world.regression->isFirstLoading) << "it opens on the first start with the function open";
        world.Level(10);
        world.Reopen();
        EXPECT_TRUE(world.WindowOpen());
    }
}

TEST(MainScreenLinks, AnEndedEventHidesItsButtonAndOpensNothing) {
    LinkedHome world;
    world.Notice(-10, true);
    MainUIView* view = world.OpenMainScreen();
    EXPECT_FALSE(view->ObjectActive("regressionBtn"));
    EXPECT_FALSE(world.WindowOpen());
    // The click goes straight to the handler by name, although the button is hidden, so the
    // handler itself has to refuse an event that is over.
    view->Click("ClickOpenRegression");
    EXPECT_FALSE(world.WindowOpen());
    // A later notice shows the button again.
    world.Notice(3600, false);
    // The view is the one opened before the notice and nothing was reopened in between, so this
    // shows that a notice refreshes a main screen that is already open.
    EXPECT_TRUE(view->ObjectActive("regressionBtn"));
}

TEST(MainScreenLinks, TheRankButtonOpensThePreviewInRankModeAndThePreviewButtonWithHeroOrders) {
    struct Case {
        const char* handler;
        bool rank;
    };
    // Both handlers open the same preview and differ only in its two flags, which are opposites:
    // the rank button gives isRank true and isShowHeroOrders false, the preview button the
    // reverse. Each handler gets a world of its own, so the second cannot pass on flags left by
    // the first.
    for (const Case& c : {Case{"ClickHeroRank", true}, Case{"ClickRecruitPreview", false}}) {
        SCOPED_TRACE(c.handler);
        LinkedHome world;
        MainUIView* view = world.OpenMainScreen();
        view->Click(c.handler);
        world.Step();
        auto* preview = world.ui->Get<Zel::Lottery::View::RecruitPreviewView>(
            Zel::Lottery::View::RecruitPreviewView::PrefabPath);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->isRank, c.rank);
        EXPECT_EQ(preview->isShowHeroOrders, !c.rank);
    }
}

// The activity entries of the main screen follow the activity model: each shows while its activity runs and
// carries its name; the every-day recharge only once something was recharged today and while it is unpaid.
// An activity of a kind that runs from an hour ago to a day from `now`.
Zel::Protocol::ClientActivity RunningActivity(int64_t now, uint32_t id, uint32_t type, const char* name,
                                              uint32_t value) {
    Zel::Protocol::ClientActivity a;
    a.set_id(id);
    a.set_actype(type);
    // The subtraction is done in 64 bits and then narrowed to the field's unsigned 32 bits. The
    // clock must therefore read at least 3600 seconds, since a smaller value would wrap into a
    // begin time far in the future and the activity would not be running.
    a.set_showbegintime(static_cast<uint32_t>(now - 3600));
    a.set_showendtime(static_cast<uint32_t>(now + 86400));
    a.set_begintime(static_cast<uint32_t>(now - 3600));
    a.set_endtime(static_cast<uint32_t>(now + 86400));
    a.set_value(value);
    a.mutable_name_l()->set_str(name);
    return a;
}

TEST(MainScreenLinks, TheActivityEntriesShowWhileTheirActivitiesRunWithTheirNames) {
    LinkedHome world;
    // Only the model is added here, without its controller: the test hands the list over through
    // SetClientActivity, so no message has to travel.
    auto* activities = world.root->AddComponent<Zel::Activity::Model::ActivityProxy>();
    world.Step();
    MainUIView* view = world.OpenMainScreen();
    for (const char* entry : {"btnEveryDayRechargeReward", "btnCardActivity", "btnEveryDayRecharge"})
        EXPECT_FALSE(view->ObjectActive(entry)) << entry;
    const int64_t now = world.game->ServerTimeTicksSEC();
    // The clock is captured once by value, so the activities of the list share one running period
    // whatever the order in which they are built.
    auto act = [now](uint32_t id, uint32_t type, const char* name, uint32_t value) {
        return RunningActivity(now, id, type, name, value);
    };
    // The type decides which entry an activity drives: 57 the every-day recharge reward, 15 the
    // cards and 36 the every-day recharge. The names differ, so a label filled from the wrong
    // activity would show.
    activities->SetClientActivity(std::vector<Zel::Protocol::ClientActivity>{
        act(1, 57, "Daily top-up prize", 0), act(2, 15, "Monthly cards", 0), act(3, 36, "Daily top-up", 0)});
    world.Step();
    EXPECT_TRUE(view->ObjectActive("btnEveryDayRechargeReward"));
    EXPECT_EQ(view->LabelText("labelEveryDayRechargeReward"), "Daily top-up prize");
    EXPECT_TRUE(view->ObjectActive("btnCardActivity"));
    EXPECT_FALSE(view->ObjectActive("btnEveryDayRecharge")) << "nothing was recharged today";
    // Raising today's count from 0 to 1 is the last condition for the third entry. No Step and no
    // reopening follows, so the change has to reach the open screen during this call.
    world.game->SetRefreshCount(static_cast<Zel::Game::ERefershType>(24), 1);
    EXPECT_TRUE(view->ObjectActive("btnEveryDayRecharge"));
    EXPECT_EQ(view->LabelText("labelEveryDayRecharge"), "Daily top-up");
}

// Finding no activity held, the main screen asks for the list; its arrival shows the entries and opens no
// activity window over the main screen, and with the list held nothing more is asked.
TEST(MainScreenLinks, WithNoActivityHeldTheMainScreenAsksForTheListAndOpensNoWindow) {
    LinkedHome world;
    size_t asked = 0;
    // The seam lets the test see outgoing messages. The dynamic_cast gives null for other message
    // types, so only requests for the activity list are counted. The counter is declared before
    // the seam that refers to it and so outlives it.
    Zel::Game::SendSeam seam([&asked](const google::protobuf::Message& m) {
        if (dynamic_cast<const Zel::Protocol::CLIENT2LOBBY_GetActivityData_Req*>(&m))
            ++asked;
    });
    world.root->AddComponent<Zel::Activity::Model::ActivityProxy>();
    // With the controller present the notification below takes the real path from message to model
    // to screen, unlike the test above, which fills the model directly.
    world.root->AddComponent<Zel::Activity::Controller::ActivityController>();
    world.Step();
    MainUIView* view = world.OpenMainScreen();
    EXPECT_EQ(asked, 1u);
    EXPECT_FALSE(view->ObjectActive("btnCardActivity"));
    Zel::Protocol::LOBBY2CLIENT_GetActivityData_Ret list;
    *list.add_acts() = RunningActivity(world.game->ServerTimeTicksSEC(), 2, 15, "Monthly cards", 0);
    // The reply is delivered under the command name of its message id, as a server message would
    // be.
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETACTIVITYDATA_RET), list);
    world.Step();
    EXPECT_TRUE(view->ObjectActive("btnCardActivity"));
    EXPECT_FALSE(world.ui->IsOpen(Zel::Activity::View::ActivityView::PrefabPath));
    // The second start finds the list held, so the count has to stay at 1. A screen that asked at
    // each start would bring it to 2.
    world.Reopen();
    world.Step();
    EXPECT_EQ(asked, 1u);
}

// Each model event the main screen follows reaches the handler its row names: the treasure events light the
// function-102 building (a treasure given) or the treasure building (none given), the activity events re-run
// the strength button and the first-recharge buttons, a recharge goods the recharge dot, the shop events
// light the shops' buttons and buildings.
// The answers are set quietly beforehand, so only the event itself can show them.
TEST(MainScreenLinks, EachFollowedEventRunsItsRowsHandler) {
    using Zel::Treasure::Model::TreasureProxy;
    // The models are added before the main screen is opened, so their events exist when the screen
    // comes to follow them. Level 30 replaces the fixture's default of 12 for the cases below.
    struct World : LinkedHome {
        Zel::Activity::Model::ActivityProxy* activities = nullptr;
        TreasureProxy* treasure = nullptr;
        Zel::Shop::Controller::ShopController* shops = nullptr;
        Zel::Recharge::Model::RechargeShopProxy* recharge = nullptr;
        MainUIView* view = nullptr;
        World() : LinkedHome(30) {
            activities = root->AddComponent<Zel::Activity::Model::ActivityProxy>();
            recharge = root->AddComponent<Zel::Recharge::Model::RechargeShopProxy>();
            treasure = root->AddComponent<TreasureProxy>();
            shops = root->AddComponent<Zel::Shop::Controller::ShopController>();
            Step();
            AddNewHome();
            view = OpenMainScreen();
        }
        // Registers a constant answer of 1 for a reminder query without announcing a change.
        // Nothing re-reads the query because of this call, so a dot that lights afterwards was lit
        // by the event raised next.
        static void Quietly(const std::string& name) {
            Zel::UI::ReminderFeed::Get().Provide(name, [] { return int64_t{1}; });
        }
    };
    namespace R = Zel::UI::Reminder;
    // The treasure events carry a row, so both treasure cases pass this default-constructed one
    // rather than null. It is declared before the table because the lambdas there capture it by
    // reference.
    const auto treasureRow = std::make_shared<const Zel::Treasure::Model::TreasureData>();
    struct Case {
        const char* row;
        std::function<void(World&)> raise;
        std::function<bool(World&)> shown;
    };
    // Each raise sets its query's answer, where it needs one, and then fires the event; each shown
    // reads the one place that event should light. The shop event carries its own answer, so those
    // cases set none: its function number picks the target, with 104 lighting the recharge shop's
    // button, 26 building 218, 137 building 219 and 141 the hero-awake shop's button.
    const Case cases[] = {
        {"29 a treasure's fragments",
         [&](World& w) {
             World::Quietly(R::ServerTeamWarController::ShowReminder);
             w.treasure->updataDebrisHandler.Invoke(treasureRow);
         },
         [](World&) { return HomeWorld::HomeDot(102); }},
        {"30 a treasure added",
         [&](World& w) {
             World::Quietly(R::ServerTeamWarController::ShowReminder);
             w.treasure->addTreasureToList.Invoke(treasureRow);
         },
         [](World&) { return HomeWorld::HomeDot(102); }},
        {"85 the treasure tasks",
         [](World& w) {
             World::Quietly(R::TreasureProxy::HasUpopenedChest);
             w.treasure->updateRewardStatusHandler.Invoke();
         },
         [](World&) { return HomeWorld::HomeDot(76); }},
        {"48 the activities' reminder",
         [](World& w) {
             World::Quietly(R::StrongActivityProxy::GetBtnStatus);
             World::Quietly(R::StrongActivityProxy::Rewards);
             w.activities->showActivityReminderHandle.Invoke();
         },
         [](World& w) { return w.view->ObjectActive("btnStrongActivity"); }},
        {"53 the first recharge's buttons",
         [](World& w) {
             World::Quietly(R::FirstRechargeProxy::CanShowFirstRechargeOnce);
             w.activities->refreshFirstPayHideHandler.Invoke();
         },
         [](World& w) { return w.view->ObjectActive("btnFirstRechargeOnce"); }},
        {"61 the span-server shop", [](World& w) { w.shops->refreshShopsInFuncReminder.Invoke(104, true); },
         [](World& w) { return w.view->Dot("btnRechargeShop"); }},
        {"61 a system-shop family shop",
         [](World& w) { w.shops->refreshShopsInFuncReminder.Invoke(26, true); },
         [](World&) { return HomeWorld::HomeDot(218); }},
        {"61 an uncharted shop", [](World& w) { w.shops->refreshShopsInFuncReminder.Invoke(137, true); },
         [](World&) { return HomeWorld::HomeDot(219); }},
        {"61 the hero-awake shop", [](World& w) { w.shops->refreshShopsInFuncReminder.Invoke(141, true); },
         [](World& w) { return w.view->Dot("btnHeroAwakeShop"); }},
        {"37 a recharge goods",
         [](World& w) {
             World::Quietly(R::RechargeShopProxy::CanBuyVipGift);
             w.recharge->updateRechargeShopGoodsInfoHandler.Invoke(nullptr);
         },
         [](World& w) { return w.view->ObjectActive("rechargeReminder"); }},
        {"62 every shop",
         [](World& w) {
             World::Quietly(R::ShopProxy::AllShopReminder);
             w.shops->refreshMainShopReminder.Invoke();
         },
         [](World& w) { return w.view->Dot("btnShop"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // A world for each case keeps a dot lit by one event from satisfying the check of the
        // next. The assertion that nothing shows yet guards the same point, as the event must make
        // the difference.
        World world;
        ASSERT_NE(world.view, nullptr);
        ASSERT_FALSE(c.shown(world)) << "nothing shows before the event";
        c.raise(world);
        EXPECT_TRUE(c.shown(world));
        // Once the screen is closed the event reaches it no more.
        world.ui->Close(MainUIView::PrefabPath);
        world.Step();
        // The event is raised again with the screen closed. The raise functions touch only the
        // models, which still live; shown is not called again, because it may read the view that
        // was just closed. The step has no expectation of its own and passes when the event runs
        // through without reaching the screen.
        c.raise(world);
    }
}

// Each recharge change reaches the recharge dot and the activity button once: a goods row through its event,
// the activity's availability through its event, the VIP level through the player's resources.
TEST(MainScreenLinks, EachRechargeChangeRunsItsHandlerOnce) {
    namespace R = Zel::UI::Reminder;
    // The number of times a reminder query is asked stands for the number of times its handler
    // ran. A case states both counts, so a change that also triggers the other handler fails as
    // surely as one that triggers its own twice.
    struct Case {
        const char* what;
        std::function<void(Zel::Recharge::Model::RechargeShopProxy&, Zel::Game::GameProxy&)> raise;
        int64_t giftAsks;
        int64_t activityAsks;
    };
    const Case cases[] = {
        {"a goods row",
         [](Zel::Recharge::Model::RechargeShopProxy& shop, Zel::Game::GameProxy&) {
             google::protobuf::RepeatedPtrField<Zel::Protocol::ClientChargeShop> rows;
             rows.Add()->set_shopid(7);
             shop.AddRechargeShopGoodsInfos(rows, false);
         },
         1, 0},
        {"the activity's availability",
         [](Zel::Recharge::Model::RechargeShopProxy& shop, Zel::Game::GameProxy&) {
             // The event is invoked and the same change is then announced to the feed. Together
             // they may ask the query only once: a screen that reacted to both would give 2
             // instead of the expected 1.
             shop.changeRechargeActicity.Invoke();
             Zel::UI::ReminderFeed::Get().Changed(R::RechargeShopProxy::CanOpenRechargeActivity);
         },
         0, 1},
        {"a VIP level",
         [](Zel::Recharge::Model::RechargeShopProxy&, Zel::Game::GameProxy& game) {
             game.SetBaseRes(Zel::Game::EBaseResType::VipLevel, 3);
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinkedHome world(30);
        auto* shop = world.root->AddComponent<Zel::Recharge::Model::RechargeShopProxy>();
        world.Step();
        MainUIView* view = world.OpenMainScreen();
        ASSERT_NE(view, nullptr);
        int64_t giftAsks = 0;
        int64_t activityAsks = 0;
        auto& feed = Zel::UI::ReminderFeed::Get();
        // The comma expression counts the question and then answers 0, so the dot stays dark and
        // only the count matters. The queries are provided after the screen has opened, which
        // leaves the questions asked during its start out of the counts.
        feed.Provide(R::RechargeShopProxy::CanBuyVipGift, [&giftAsks] { return ++giftAsks, int64_t{0}; });
        feed.Provide(R::RechargeShopProxy::CanOpenRechargeActivity,
                     [&activityAsks] { return ++activityAsks, int64_t{0}; });
        c.raise(*shop, *world.game);
        EXPECT_EQ(giftAsks, c.giftAsks);
        EXPECT_EQ(activityAsks, c.activityAsks);
        // The feed is shared by the whole process while the lambdas refer to counters local to
        // this pass of the loop. Withdrawing them here keeps the feed from calling into variables
        // that no longer exist.
        feed.Withdraw(R::RechargeShopProxy::CanBuyVipGift);
        feed.Withdraw(R::RechargeShopProxy::CanOpenRechargeActivity);
    }
}

// The day's openings of the first main screen after entering the game, through the client's links to the
// activity and first-recharge models: the views that apply open in their order on the first pass that holds
// the activity list, once; every pass is counted.
struct DayOpenings : LinkedHome {
    Zel::Activity::Model::ActivityProxy* activities = nullptr;
    Zel::FirstRecharge::Model::FirstRechargeProxy* firstRecharge = nullptr;
    // Adds the models on top of LinkedHome but leaves the main screen closed, so a test can set
    // the pass counter, the recharge count or the day's record before the first pass reads them.
    explicit DayOpenings(uint32_t level = 12) : LinkedHome(level) {
        activities = root->AddComponent<Zel::Activity::Model::ActivityProxy>();
        root->AddComponent<Zel::Activity::Controller::ActivityController>();
        firstRecharge = root->AddComponent<Zel::FirstRecharge::Model::FirstRechargeProxy>();
        Step();
    }
    // An activity of a kind with its progress and targets, its first `claimed` rewards taken.
    Zel::Protocol::ClientActivity Act(uint32_t id, uint32_t type, uint32_t value,
                                      std::vector<uint32_t> targets, int claimed = 0) {
        Zel::Protocol::ClientActivity a = RunningActivity(game->ServerTimeTicksSEC(), id, type, "act", value);
        for (size_t i = 0; i < targets.size(); ++i) {
            a.add_values(targets[i]);
            // Targets and reward flags are added in pairs, so both lists keep the same length and
            // index i means the same reward in each. The first claimed flags are 1 and the rest 0:
            // targets {60, 300} with claimed 2 give flags 1, 1, and with the default of 0 they
            // give 0, 0. The cast keeps the comparison between signed numbers.
            a.add_rewardgot(static_cast<int>(i) < claimed ? 1 : 0);
        }
        return a;
    }
    // Hands the list to the model as a server reply would and then steps the world, so the pass
    // that reacts to the list has run when this returns.
    void Arrive(std::vector<Zel::Protocol::ClientActivity> list) {
        activities->SetClientActivity(std::move(list));
        Step();
    }
    // The open views among those the day's openings may open, bottom first.
    std::vector<std::string> Opened() const {
        static const std::vector<std::string> candidates{
            "ui/recharge_shop/everyday_recharge", "ui/new_activity/new_first_recharge_activity_view",
            "ui/new_activity/every_day_recharge_reward_activity_view",
            "ui/diao_chan_reward/diao_chan_reward_view", Zel::Activity::View::ActivityView::PrefabPath};
        std::vector<std::string> open;
        // The order is taken from the open views and not from the candidates, so comparing the
        // result with an expected list also checks which view was opened first. Views outside the
        // candidates, such as the main screen itself, are left out.
        for (const std::string& path : ui->OpenViews())
            if (std::find(candidates.begin(), candidates.end(), path) != candidates.end())
                open.push_back(path);
        return open;
    }
};

TEST(MainScreenLinks, TheDaysFirstMainScreenOpensItsViewsInOrderOnce) {
    DayOpenings world;
    // A count of 1 means something was recharged today, which the every-day recharge view needs
    // before it may open.
    world.game->SetRefreshCount(Zel::Game::ERefershType::FirstChargeTimes, 1);
    world.OpenMainScreen();
    EXPECT_TRUE(world.Opened().empty()) << "nothing opens before the activity list is held";
    // The counter still reads 1, which marks the first pass. Had the pass without a list been
    // counted, the pass after the list's arrival would no longer be the first and would open
    // nothing.
    EXPECT_EQ(world.firstRecharge->FirstLogin(), 1u) << "a pass without the list is not counted";
    // The every-day recharge unpaid, a new first-recharge reward short of its target, an every-day recharge
    // reward with one to take (the new first-recharge reward comes first, so it stays closed).
    world.Arrive({world.Act(1, 36, 0, {60}), world.Act(2, 52, 10, {60, 300}), world.Act(3, 57, 60, {60})});
    // The first two views come from the activities: type 36 stands at 0 of 60, and type 52 at 10,
    // short of its first target 60. Type 57 has reached 60 of 60 but gives way to type 52. The
    // last two belong to the once-a-day openings and need none of the three activities.
    EXPECT_EQ(world.Opened(), (std::vector<std::string>{"ui/recharge_shop/everyday_recharge",
                                                        "ui/new_activity/new_first_recharge_activity_view",
                                                        "ui/diao_chan_reward/diao_chan_reward_view",
                                                        Zel::Activity::View::ActivityView::PrefabPath}));
    EXPECT_EQ(world.activities->ActivityViewType(), Zel::Game::EActivityViewType::Welfare);
    EXPECT_TRUE(Zel::Game::GameController::Instance()->ShouldBlockMainUIGuideChecking);
    EXPECT_TRUE(Zel::UI::GameUtil::GetTodayAlert(Zel::UI::TodayFirstLoginKey))
        << "the welfare window records the day";
    const uint32_t passes = world.firstRecharge->FirstLogin();
    EXPECT_GT(passes, 1u);
    // Opened returns its own list, so closing views inside the loop does not disturb what is being
    // walked.
    for (const std::string& path : world.Opened()) world.ui->Close(path);
    world.Reopen();
    // The same unpaid recharge and unfinished reward arrive again, so both views would still
    // qualify by their activities. They stay closed because the counter has moved past the first
    // pass.
    world.Arrive({world.Act(1, 36, 0, {60}), world.Act(2, 52, 10, {60, 300})});
    EXPECT_TRUE(world.Opened().empty()) << "the later passes open nothing";
    EXPECT_GT(world.firstRecharge->FirstLogin(), passes) << "every pass is counted";
}

TEST(MainScreenLinks, TheDaysOpeningsFollowTheirRules) {
    using V = std::vector<std::string>;
    const std::string reward = "ui/new_activity/every_day_recharge_reward_activity_view";
    const std::string panel = "ui/diao_chan_reward/diao_chan_reward_view";
    const std::string welfare = Zel::Activity::View::ActivityView::PrefabPath;
    // A case varies the conditions that precede the pass, while the activity list is the same for
    // them all. The differences between the expected lists therefore come from the level, the pass
    // counter, the day's record and today's recharge alone.
    struct Case {
        const char* what;
        uint32_t level = 12;
        uint32_t firstLogin = 1;
        bool shownToday = false;
        bool recharged = false;
        V expected;
    };
    const Case cases[] = {
        {"the every-day recharge reward when no new first-recharge reward waits", 12, 1, false, false,
         V{reward, panel, welfare}},
        {"the reward panel and the welfare window once a day", 12, 1, true, false, V{reward}},
        {"not after the first pass", 12, 2, false, false, V{}},
        {"the every-day recharge once something was recharged today", 12, 1, true, true,
         V{"ui/recharge_shop/everyday_recharge", reward}},
        {"without sign-in the day is recorded at once", 4, 1, false, false, V{reward, panel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DayOpenings world(c.level);
        // The counter and the day's record are set before the main screen opens, because the pass
        // reads them. A counter of 2 makes the coming pass a later one, so that case opens nothing
        // and leaves the day unrecorded.
        world.firstRecharge->FirstLogin(c.firstLogin);
        if (c.recharged)
            world.game->SetRefreshCount(Zel::Game::ERefershType::FirstChargeTimes, 1);
        if (c.shownToday)
            Zel::UI::GameUtil::SetTodayNeverAlert(Zel::UI::TodayFirstLoginKey);
        world.OpenMainScreen();
        // Every target of the new first-recharge reward reached and taken: nothing to play for.
        world.Arrive(
            {world.Act(1, 36, 0, {60}), world.Act(2, 51, 300, {60, 300}, 2), world.Act(3, 50, 10, {60})});
        // The first case traces as follows: type 36 is unpaid but nothing was recharged today, so
        // its view stays closed; type 51 stands at 300 with both rewards taken, so nothing holds
        // back the reward view; type 50 then opens that view, and the reward panel and the welfare
        // window follow. With a recharge today and the day already recorded, the every-day
        // recharge leads instead and the last two drop out.
        EXPECT_EQ(world.Opened(), c.expected);
        // The day ends up recorded either because a first pass ran or because it was recorded
        // beforehand. The level 4 case shows that a first pass records it even though the welfare
        // window does not open.
        EXPECT_EQ(Zel::UI::GameUtil::GetTodayAlert(Zel::UI::TodayFirstLoginKey),
                  c.firstLogin == 1 || c.shownToday);
    }
}

// The chat button opens the chat on its world channel, whichever channel the window showed; without the
// chat function (and not a game master) it opens nothing.
TEST(MainScreenLinks, TheChatButtonOpensTheChatOnItsWorldChannel) {
    using Zel::Chat::View::ChatView;
    for (bool gm : {true, false}) {
        SCOPED_TRACE(gm ? "a game master" : "chat closed");
        LinkedHome world;
        // At the fixture's level the chat function is closed, so this flag alone decides whether
        // the button may open the chat.
        world.game->playerInfo()->isGM = gm;
        MainUIView* view = world.OpenMainScreen();
        if (!gm) {
            view->Click("ClickChat");
            world.Step();
            EXPECT_FALSE(world.ui->IsOpen(ChatView::PATH));
            continue;
        }
        // The chat is opened and moved to its second tab before the button is used. Otherwise the
        // world channel at index 0 could be showing merely because a fresh window starts there,
        // and the test would prove nothing about the button.
        auto* chat = world.ui->Open<ChatView>(ChatView::PATH);
        ASSERT_NE(chat, nullptr);
        world.Step();
        Engine::SceneObject* tab0 = chat->gameObject()->Find("core/tabs/tab0");
        Engine::SceneObject* tab1 = chat->gameObject()->Find("core/tabs/tab1");
        ASSERT_TRUE(tab0 && tab1);
        tab1->GetComponent<Engine::UIToggle>()->Set(true);
        world.Step();
        ASSERT_EQ(chat->CurrentSelectIndex(), 1);
        view->Click("ClickChat");
        world.Step();
        // The pointer must be the same one: the button brings the open window to the world channel
        // and does not create another. The index and the toggle are checked separately, as the
        // selected tab must also look selected.
        EXPECT_EQ(world.ui->Get<ChatView>(ChatView::PATH), chat);
        EXPECT_EQ(chat->CurrentSelectIndex(), 0);
        EXPECT_TRUE(tab0->GetComponent<Engine::UIToggle>()->value());
    }
}

// The shop button opens the shop with no shop function chosen (its first open shop, the general shop), even
// while a walk to the shop's NPC for another shop is under way.
TEST(MainScreenLinks, TheShopButtonOpensTheShopWithNoFunctionChosen) {
    using Zel::Battle::Soldier::SoldierInstance;
    using Zel::Shop::View::ShopView;
    using Zel::UI::UIMgr;
    using Zel::UI::UIUtil;
    // The town's hooks as the client's start-up installs them, put back afterwards.
    struct TownHooks {
        decltype(UIUtil::walkToNpc) walk = UIUtil::walkToNpc;
        decltype(UIMgr::homeVisibility) visibility = UIMgr::homeVisibility;
        decltype(SoldierInstance::sceneCamera) camera = SoldierInstance::sceneCamera;
        decltype(Zel::Game::GameController::cacheHomeSoldierInstances) figures =
            Zel::Game::GameController::cacheHomeSoldierInstances;
        // The members have saved the previous hooks by the time this body runs, so installing the
        // town's hooks here loses nothing. The object is declared before the world and so outlives
        // it: the destructor runs after the world has been torn down.
        TownHooks() { Zel::Home::InstallHomeHooks(); }
        ~TownHooks() {
            // The shop window stays open to the end: the town's stored hiding goes back to none.
            Zel::Home::Model::HomeProxy::HideHomeAll(false);
            Zel::Game::GameController::cacheHomeSoldierInstances = figures;
            UIUtil::walkToNpc = walk;
            UIMgr::homeVisibility = visibility;
            SoldierInstance::sceneCamera = camera;
        }
    } hooks;
    LinkedHome world(20);  // the arena's shop (26) is open too
    Zel::Shop::Controller::AddShopComponents(world.root);
    Zel::Home::BuildHomeTownScene();
    world.Step(2);
    MainUIView* view = world.OpenMainScreen();
    auto* shops = Zel::Shop::Controller::ShopController::Instance();
    ASSERT_NE(shops, nullptr);
    // Function 26 has its NPC in the town, so this call starts a walk and leaves the shop to open
    // on arrival. The check that the player is moving makes sure the walk is really pending when
    // the button is clicked.
    shops->OpenShopView(static_cast<Zel::Game::FunctionType>(26));
    ASSERT_TRUE(Zel::Home::Model::HomeProxy::Instance()->MainPlayer()->IsMoving());
    EXPECT_FALSE(world.ui->IsOpen(ShopView::PrefabPath)) << "the shop opens at the walk's end";
    view->Click("ClickSystemShop");
    world.Step();
    auto* shop = world.ui->Get<ShopView>(ShopView::PrefabPath);
    ASSERT_NE(shop, nullptr);
    // The pending walk carries function 26. Getting GeneralShop here shows that the button's
    // opening did not pick up the function of the unfinished walk, although shop 26 is open at
    // this level.
    EXPECT_EQ(shop->FuncType(), Zel::Game::FunctionType::GeneralShop);
}

// Each start of the main screen asks for the recruitment's box state once; the login itself asks nothing.
TEST(MainScreenLinks, EachStartOfTheMainScreenAsksForTheBoxStateOnce) {
    LinkedHome world;
    size_t asked = 0;
    Zel::Game::SendSeam seam([&asked](const google::protobuf::Message& m) {
        if (dynamic_cast<const Zel::Protocol::CLIENT2LOBBY_GetOpenBoxInfo_Req*>(&m))
            ++asked;
    });
    // The lottery components are added after the seam, so a request sent as they start or at the
    // login event would be counted. The 0 expected below covers both.
    Zel::Lottery::Controller::AddLotteryComponents(world.root);
    world.Step();
    ASSERT_NE(Zel::Lottery::Controller::LotteryController::Instance(), nullptr);
    Zel::Game::GameController::Instance()->loginCompleteHandler.Invoke();
    EXPECT_EQ(asked, 0u);
    world.OpenMainScreen();
    world.Step();
    EXPECT_EQ(asked, 1u);
    EXPECT_EQ(world.game->boxType, 1u);
    world.Reopen();
    world.Step();
    // The counter is never reset, so 2 is one request for each of the two starts.
    EXPECT_EQ(asked, 2u);
}

// The title over the main player's head in the town: a title with its row shows its icon and name, an id
// without a row hides it.
TEST(MainScreenLinks, TheMainPlayersWornTitleShowsOverHisHeadInTheTown) {
    LinkedHome world;
    Zel::Home::BuildHomeTownScene();
    world.Step(2);
    auto* camera = Zel::Home::Controller::HomeCameraController::Instance();
    ASSERT_NE(camera, nullptr);
    Zel::Home::HomeSoldierInstance* main = Zel::Home::Model::HomeProxy::Instance()->MainPlayer();
    ASSERT_NE(main, nullptr);
    // The head view belongs to the SoldierInstance component that sits beside the
    // HomeSoldierInstance on the same object, so it is reached through GetComponent.
    auto* head = main->GetComponent<Zel::Battle::Soldier::SoldierInstance>()->SoldierHeadView();
    ASSERT_TRUE(head && head->sprPlayerTitle && head->lbTitle);
    camera->RefreshWearingTitle(1);
    EXPECT_TRUE(head->sprPlayerTitle->gameObject()->activeSelf());
    EXPECT_EQ(head->sprPlayerTitle->spriteName(), "title_novice");
    EXPECT_EQ(head->lbTitle->text(), GameBase::Language::Language::GetLanguageById(13953001));
    camera->RefreshWearingTitle(999);
    EXPECT_FALSE(head->sprPlayerTitle->gameObject()->activeSelf());
    // The title is shown again between the two hiding ids. Without this step the last check would
    // pass on the state left by 999 and say nothing about id 0.
    camera->RefreshWearingTitle(1);
    EXPECT_TRUE(head->sprPlayerTitle->gameObject()->activeSelf());
    camera->RefreshWearingTitle(0);
    EXPECT_FALSE(head->sprPlayerTitle->gameObject()->activeSelf());
}

}  // namespace

namespace {

// A query whose answer changes without telling the feed, so only an event the view follows can show it.
struct SilentQuery {
    int64_t value = 0;
    explicit SilentQuery(const std::string& name) {
        // The lambda reads value through this object at each question, so assigning value changes
        // the next answer and nobody is told. The feed stays bound to the object that was
        // constructed; a copy with another value would not be what it reads.
        Zel::UI::ReminderFeed::Get().Provide(name, [this] { return value; });
    }
};

// The events of the models the main screen's dots follow reach it while it is open and no longer once it is
// closed; the dot queries change without telling the feed, so only the events can show them.
TEST(MainScreenLinks, TheDotsFollowTheModelsEventsWhileTheScreenIsOpen) {
    using Zel::HomeNew::Model::HomeNewProxy;
    using Zel::Welfare::Model::DiaoChanRewardProxy;
    using Rewards = std::vector<Zel::Game::GameResData>;
    namespace R = Zel::UI::Reminder;
    // Gathers the models so that a case's raise function can fire its event without knowing the
    // world. The object is filled by position further down, so the members and the initialisers
    // there must keep the same order.
    struct Models {
        Zel::Game::GameProxy* game;
        Zel::Item::Model::ItemProxy* items;
        Zel::Uncharted::Controller::UnchartedController* uncharted;
        DiaoChanRewardProxy* rewards;
        Zel::Welfare::Controller::DiaoChanRewardController* sign;
        Zel::Lottery::Model::LotteryProxy* lottery;
        Zel::WorldBoss::Model::WorldBossProxy* boss;
        Zel::MapNew::Controller::MapController* campaign;
        Zel::HeroAwake::Model::HeroAwakeProxy* awake;
    };
    struct Case {
        const char* event;
        // An owned string is used because some query names are put together by a call, such as the
        // one for map type 14, and not held as constants.
        std::string query;
        std::function<void(const Models&)> raise;
        std::function<bool(MainUIView&)> lit;
    };
    const Zel::Item::Model::ItemProxy::Records none;
    auto bag = [](MainUIView& v) { return v.Dot("btnBag"); };
    // Both the button's dot and the separate reminder object have to be lit for this to count, as
    // the reward queries drive the two together.
    auto reward = [](MainUIView& v) {
        return v.Dot("btnDiaoChanReward") && v.ObjectActive("rewardReminder");
    };
    // Building 4 hosts the cross-server team war (102); building 2 the recruitment (7), the world boss (43)
    // and the god challenge (87): their red points show the new home's dots.
    auto building = [](uint32_t npc) {
        // The inner lambda takes the building's number by value, because it is called long after
        // this outer call and its parameter have ended.
        return [npc](MainUIView&) {
            return HomeNewProxy::Instance()->GetNpcById(npc)->HomeNewNpcView()->ReminderShown();
        };
    };
    // Several events may share a query: both uncharted events re-ask the team war's reminder and
    // light building 4, and the three recruitment events re-ask one query for building 2. Each
    // gets its own row and world, so an event the screen does not follow cannot hide behind a
    // sibling that it does.
    const std::vector<Case> cases = {
        {"item added", R::ItemProxy::HasConsumeItem,
         [&](const Models& m) { m.items->Event_AddItemHandler.Invoke(none); }, bag},
        {"item removed", R::ItemProxy::HasConsumeItem,
         [&](const Models& m) { m.items->Event_RemoveItemHandler.Invoke(none); }, bag},
        {"uncharted goods on sale", R::ServerTeamWarController::ShowReminder,
         [](const Models& m) { m.uncharted->refreshOnSaleDelegate.Invoke(); }, building(4)},
        {"uncharted times", R::ServerTeamWarController::ShowReminder,
         [](const Models& m) { m.uncharted->refreshRemainTimesDelegate.Invoke(); }, building(4)},
        {"found resources", R::DiaoChanRewardUtil::CheckFindRes,
         [](const Models& m) { m.rewards->getFindResHandler.Invoke(Rewards{}); }, reward},
        {"offline exp", R::DiaoChanRewardUtil::CheckOfflineExp,
         [](const Models& m) { m.rewards->getOfflineExpHandler.Invoke(Rewards{}, 1); }, reward},
        {"seven-day reward", R::DiaoChanRewardUtil::CheckSevenDay,
         [](const Models& m) { m.rewards->getSevenRewardHandler.Invoke(Rewards{}); }, reward},
        {"new sign-in", R::DiaoChanRewardUtil::CheckNewSignIsNeedBeOpt,
         [](const Models& m) { m.sign->updateSignChangeHandler.Invoke(); }, reward},
        {"new sign-in reward state", R::DiaoChanRewardUtil::CheckNewSignIsNeedBeOpt,
         [](const Models& m) { m.sign->updateSignRewardStateHandler.Invoke(); }, reward},
        {"recruitment recovery", R::LotteryUtil::CheckRecruit,
         [](const Models& m) { m.lottery->changeRecoverTimeHandler.Invoke(); }, building(2)},
        {"easy recruitment times", R::LotteryUtil::CheckRecruit,
         [](const Models& m) { m.lottery->changeEasyLotteryTimesHandler.Invoke(); }, building(2)},
        {"recruitment update", R::LotteryUtil::CheckRecruit,
         [](const Models& m) { m.lottery->updateLotteryHandler.Invoke(); }, building(2)},
        {"world boss reward", R::WorldBossProxy::MainUIReminder,
         [](const Models& m) { m.boss->updateMainUIReminderHandler.Invoke(); }, building(2)},
        {"world boss day", R::WorldBossProxy::MainUIReminder,
         [](const Models& m) { m.boss->DailyRefreshHandler.Invoke(); }, building(2)},
        {"campaign day", R::MapProxy::CalTotalRemainTimes(14),
         [](const Models& m) { m.campaign->dailyRefreshDelegate.Invoke(); }, building(2)},
        {"bought times", R::MapProxy::CalTotalRemainTimes(14),
         [](const Models& m) { m.game->refreshPurchaseTimesDelegate.Invoke(); }, building(2)},
        {"chapter chest", R::MapNewUtil::CheckAllIsShowReminder,
         [](const Models& m) { m.campaign->refreshChapterChestDelegate.Invoke(); },
         [](MainUIView& v) { return v.ObjectActive("norCopyReminder"); }},
        {"stage chest", R::MapNewUtil::CheckAllIsShowReminder,
         [](const Models& m) { m.campaign->refreshChapterMapChestDelegate.Invoke(2); },
         [](MainUIView& v) { return v.ObjectActive("norCopyReminder"); }},
        {"hero awoken", R::HeroUtil::CheckAllHeroCanAwake,
         [](const Models& m) { m.awake->setAwakeHeroHandler.Invoke(1); },
         [](MainUIView& v) { return v.Dot("btnHeroAwake"); }},
        {"card recharge", R::FirstRechargeProxy::CanShowFirstRechargeOnce,
         [](const Models& m) { m.game->MyCardRechargeTimes.Invoke(); },
         [](MainUIView& v) { return v.ObjectActive("btnFirstRechargeOnce"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        LinkedHome world(20);
        // The initialisers of a braced list are evaluated from left to right, so the components
        // are also added in this order. They are in place before the home scene is built, which is
        // when the main screen appears and starts to follow them.
        const Models models{world.game,
                            world.root->AddComponent<Zel::Item::Model::ItemProxy>(),
                            world.root->AddComponent<Zel::Uncharted::Controller::UnchartedController>(),
                            world.root->AddComponent<DiaoChanRewardProxy>(),
                            world.root->AddComponent<Zel::Welfare::Controller::DiaoChanRewardController>(),
                            world.root->AddComponent<Zel::Lottery::Model::LotteryProxy>(),
                            world.root->AddComponent<Zel::WorldBoss::Model::WorldBossProxy>(),
                            world.root->AddComponent<Zel::MapNew::Controller::MapController>(),
                            world.root->AddComponent<Zel::HeroAwake::Model::HeroAwakeProxy>()};
        // Functions are kept and not numbers, so the same list can be read before the screen opens
        // and again after it closes. An event added to the cases needs an entry here too, or its
        // release on closing goes unchecked.
        std::vector<std::function<size_t()>> counts = {
            [&] { return models.items->Event_AddItemHandler.Count(); },
            [&] { return models.items->Event_RemoveItemHandler.Count(); },
            [&] { return models.uncharted->refreshOnSaleDelegate.Count(); },
            [&] { return models.uncharted->refreshRemainTimesDelegate.Count(); },
            [&] { return models.rewards->getFindResHandler.Count(); },
            [&] { return models.rewards->getOfflineExpHandler.Count(); },
            [&] { return models.rewards->getSevenRewardHandler.Count(); },
            [&] { return models.sign->updateSignChangeHandler.Count(); },
            [&] { return models.sign->updateSignRewardStateHandler.Count(); },
            [&] { return models.lottery->changeRecoverTimeHandler.Count(); },
            [&] { return models.lottery->changeEasyLotteryTimesHandler.Count(); },
            [&] { return models.lottery->updateLotteryHandler.Count(); },
            [&] { return models.boss->updateMainUIReminderHandler.Count(); },
            [&] { return models.boss->DailyRefreshHandler.Count(); },
            [&] { return models.campaign->dailyRefreshDelegate.Count(); },
            [&] { return models.campaign->refreshChapterChestDelegate.Count(); },
            [&] { return models.campaign->refreshChapterMapChestDelegate.Count(); },
            [&] { return models.awake->setAwakeHeroHandler.Count(); },
            [&] { return models.game->refreshPurchaseTimesDelegate.Count(); },
            [&] { return models.game->MyCardRechargeTimes.Count(); },
        };
        std::vector<size_t> before;
        // The counts are taken while no main screen exists. Models may follow one another's
        // events, so the later comparison is with these figures and not with zero.
        for (const auto& count : counts) before.push_back(count());
        Zel::Home::BuildHomeNewScene();
        world.Step(2);
        // The test opens no main screen itself: building the new home's scene and stepping brings
        // it up, and the view is fetched afterwards. The assertion stops the case early if that
        // did not happen.
        MainUIView* view = MainUIView::Get();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(HomeNewProxy::Instance(), nullptr);
        // The query is provided once the screen is up, with the answer 0, so the place starts
        // dark. Setting value to 1 then tells nobody, which leaves the raised event as the one
        // thing that can make the screen ask again.
        SilentQuery query(c.query);
        EXPECT_FALSE(c.lit(*view));
        query.value = 1;
        c.raise(models);
        EXPECT_TRUE(c.lit(*view));
        // Closed, the screen has left every event.
        world.ui->Close(MainUIView::PrefabPath);
        world.Step();
        EXPECT_EQ(MainUIView::Get(), nullptr);
        // The index in the message is the position in counts, which names the event the closed
        // screen is still attached to. The whole list is checked for each case, not just the event
        // that was raised.
        for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i](), before[i]) << "event " << i;
    }
}

// The sign-in, equipment-removal, formation-change and day-change events have handlers that change no dot;
// the screen follows them only while it is open.
TEST(MainScreenLinks, TheHandlersThatChangeNoDotAreFollowedWhileTheScreenIsOpen) {
    LinkedHome world(20);
    auto* sign = world.root->AddComponent<Zel::Welfare::Model::SignInProxy>();
    auto* equips = world.root->AddComponent<Zel::Hero::Model::EquipNewProxy>();
    auto* formation = world.root->AddComponent<Zel::Map::Model::MapProxy>();
    // The counts are taken before the screen opens, so a return to them after closing means the
    // screen removed exactly what it added, whoever else follows these events.
    const size_t signBefore = sign->SignInfoChangeHandler.Count();
    const size_t equipsBefore = equips->removeEquipHandler.Count();
    const size_t formationBefore = formation->Event_ChangeFormationHandler.Count();
    const size_t dayBefore = world.game->DailyRefreshHandler.Count();
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    // As these handlers light nothing that could be looked at, the test asks each event directly
    // whether this view is attached with this very method. Counting alone would not tell a wrong
    // handler from the right one.
    EXPECT_TRUE(sign->SignInfoChangeHandler.Contains(view, &MainUIView::UpdateSignInfo));
    EXPECT_TRUE(equips->removeEquipHandler.Contains(view, &MainUIView::RemoveEquipHandler));
    EXPECT_TRUE(
        formation->Event_ChangeFormationHandler.Contains(view, &MainUIView::OnChangeFormationHandler));
    EXPECT_TRUE(world.game->DailyRefreshHandler.Contains(view, &MainUIView::DailyOnLinePrizeRefreshHandler));
    EXPECT_TRUE(world.game->MyCardRechargeTimes.Contains(view, &MainUIView::RefreshEveryDayRechargeHandler));
    sign->SignInfoChangeHandler.Invoke();
    // The removal is raised with a null second argument and the formation change with an empty
    // one, so the handlers have to cope with events that carry nothing. No dot is checked; the
    // four calls only have to run through.
    equips->removeEquipHandler.Invoke(1, nullptr);
    formation->Event_ChangeFormationHandler.Invoke({});
    world.game->DailyRefreshHandler.Invoke();
    world.ui->Close(MainUIView::PrefabPath);
    world.Step();
    EXPECT_EQ(sign->SignInfoChangeHandler.Count(), signBefore);
    EXPECT_EQ(equips->removeEquipHandler.Count(), equipsBefore);
    EXPECT_EQ(formation->Event_ChangeFormationHandler.Count(), formationBefore);
    EXPECT_EQ(world.game->DailyRefreshHandler.Count(), dayBefore);
}

}  // namespace
