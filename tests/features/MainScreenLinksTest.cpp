// The main screen through the client's own links to the features above it: the returning-player window that
// opens by itself once per login, its entry button, and the recruitment preview in its rank mode.
#include <gtest/gtest.h>

#include <cstdint>

#include "economy/lottery/RecruitPreviewView.h"
#include "economy/lottery/RegisterLotteryComponents.h"
#include "economy/regression/RegisterRegressionComponents.h"
#include "economy/regression/RegressionProxy.h"
#include "economy/regression/RegressionView.h"
#include "features/MainScreenLinks.h"
#include "home/mainui/HomeLinks.h"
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

}  // namespace
