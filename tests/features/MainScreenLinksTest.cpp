// The main screen through the client's own links to the features above it: the returning-player window that
// opens by itself once per login, its entry button, and the recruitment preview in its rank mode.
#include <gtest/gtest.h>

#include <cstdint>

#include "economy/activity/ActivityProxy.h"
#include "economy/lottery/RecruitPreviewView.h"
#include "economy/lottery/RegisterLotteryComponents.h"
#include "economy/regression/RegisterRegressionComponents.h"
#include "economy/regression/RegressionProxy.h"
#include "economy/regression/RegressionView.h"
#include "features/MainScreenLinks.h"
#include "home/mainui/HomeLinks.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/home/HomeTestWorld.h"

namespace {

using HomeTest::HomeWorld;
using Zel::MainUI::HomeLinks;
using Zel::MainUI::MainUIView;
using Zel::Regression::Model::RegressionProxy;
using Zel::Regression::View::RegressionView;

// The home world with the returning-player event's model and the client's links; the links are taken away
// again afterwards.
struct LinkedHome : HomeWorld {
    RegressionProxy* regression = nullptr;

    explicit LinkedHome(uint32_t level = 12) : HomeWorld(1001, level) {
        Zel::Regression::RegisterRegressionComponents();
        Zel::Lottery::RegisterLotteryComponents();
        regression = root->AddComponent<RegressionProxy>();
        Zel::Features::LinkMainScreen();
        game->SetServerTime(1'000'000);
        Step();
    }
    ~LinkedHome() {
        HomeLinks::regressionFirstLoading = nullptr;
        HomeLinks::regressionLoaded = nullptr;
        HomeLinks::retrieveGuildMemberList = nullptr;
        HomeLinks::requestArenaInfo = nullptr;
        HomeLinks::openRecruitPreview = nullptr;
    }
    // The event's notice of a login; `endsIn` seconds from now (negative: already over).
    void Notice(int64_t endsIn, bool isReturn) {
        google::protobuf::RepeatedPtrField<Zel::Protocol::ReturnTask> none;
        regression->Init(game->ServerTimeTicksSEC() - 100, none, game->ServerTimeTicksSEC() + endsIn, {2, 3},
                         isReturn);
    }
    bool WindowOpen() const { return ui->IsOpen(RegressionView::PrefabPath); }
    void Reopen() {
        ui->Close(RegressionView::PrefabPath);
        ui->Close(MainUIView::PrefabPath);
        Step();
        OpenMainScreen();
    }
};

TEST(MainScreenLinks, TheReturningPlayersWindowOpensByItselfOnceALogin) {
    LinkedHome world;
    world.Notice(3600, true);
    MainUIView* view = world.OpenMainScreen();
    EXPECT_TRUE(view->ObjectActive("regressionBtn"));
    EXPECT_TRUE(world.WindowOpen());
    EXPECT_FALSE(world.regression->isFirstLoading);
    world.Reopen();
    EXPECT_FALSE(world.WindowOpen()) << "the second start of the main screen leaves it closed";
    // The button opens it while the event runs.
    view = MainUIView::Get();
    ASSERT_NE(view, nullptr);
    view->Click("ClickOpenRegression");
    EXPECT_TRUE(world.WindowOpen());
}

TEST(MainScreenLinks, TheWindowStaysClosedForAPlayerWhoDidNotComeBackOrWhileItsFunctionIsClosed) {
    {
        LinkedHome world;
        world.Notice(3600, false);
        MainUIView* view = world.OpenMainScreen();
        EXPECT_TRUE(view->ObjectActive("regressionBtn"));
        EXPECT_FALSE(world.WindowOpen());
    }
    {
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
    view->Click("ClickOpenRegression");
    EXPECT_FALSE(world.WindowOpen());
    // A later notice shows the button again.
    world.Notice(3600, false);
    EXPECT_TRUE(view->ObjectActive("regressionBtn"));
}

TEST(MainScreenLinks, TheRankButtonOpensThePreviewInRankModeAndThePreviewButtonWithHeroOrders) {
    struct Case {
        const char* handler;
        bool rank;
    };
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
TEST(MainScreenLinks, TheActivityEntriesShowWhileTheirActivitiesRunWithTheirNames) {
    LinkedHome world;
    auto* activities = world.root->AddComponent<Zel::Activity::Model::ActivityProxy>();
    world.Step();
    MainUIView* view = world.OpenMainScreen();
    for (const char* entry : {"btnEveryDayRechargeReward", "btnCardActivity", "btnEveryDayRecharge"})
        EXPECT_FALSE(view->ObjectActive(entry)) << entry;
    const int64_t now = world.game->ServerTimeTicksSEC();
    auto act = [now](uint32_t id, uint32_t type, const char* name, uint32_t value) {
        Zel::Protocol::ClientActivity a;
        a.set_id(id);
        a.set_actype(type);
        a.set_showbegintime(static_cast<uint32_t>(now - 3600));
        a.set_showendtime(static_cast<uint32_t>(now + 86400));
        a.set_begintime(static_cast<uint32_t>(now - 3600));
        a.set_endtime(static_cast<uint32_t>(now + 86400));
        a.set_value(value);
        a.mutable_name_l()->set_str(name);
        return a;
    };
    activities->SetClientActivity(std::vector<Zel::Protocol::ClientActivity>{
        act(1, 57, "Daily top-up prize", 0), act(2, 15, "Monthly cards", 0), act(3, 36, "Daily top-up", 0)});
    world.Step();
    EXPECT_TRUE(view->ObjectActive("btnEveryDayRechargeReward"));
    EXPECT_EQ(view->LabelText("labelEveryDayRechargeReward"), "Daily top-up prize");
    EXPECT_TRUE(view->ObjectActive("btnCardActivity"));
    EXPECT_FALSE(view->ObjectActive("btnEveryDayRecharge")) << "nothing was recharged today";
    world.game->SetRefreshCount(static_cast<Zel::Game::ERefershType>(24), 1);
    EXPECT_TRUE(view->ObjectActive("btnEveryDayRecharge"));
    EXPECT_EQ(view->LabelText("labelEveryDayRecharge"), "Daily top-up");
}

}  // namespace
