#include <gtest/gtest.h>

#include "engine/device/BridgeHost.h"
#include "engine/ui/UIDriver.h"
#include "framework/hub/Notification.h"
#include "game/NewHandHooks.h"
#include "guide/newhand/StepBase.h"
#include "guide/newhand/Steps0100.h"
#include "home/homenew/HomeNewProxy.h"
#include "startup/CreateView.h"
#include "tests/guide/newhand/NewHandWorld.h"

namespace {

using namespace NewHandTest;
using Zel::NewHand::Controller::StepBase;
using Zel::NewHand::Controller::StepBaseParallel;

constexpr int64_t kDone = NewHandProxy::FINISHED;

// A function-open guide of the arena under its table name, and a second period of it.
class StepArena final : public StepBaseParallel {
    ZEL_COMPONENT(StepArena)

public:
    static inline int mainScreens = 0;
    void OpenedMainUIView(Zel::MainUI::MainUIView*) override { ++mainScreens; }
};
class ArenaSecondPeriod final : public StepBaseParallel {
    ZEL_COMPONENT(ArenaSecondPeriod)

public:
    void OpenedMainUIView(Zel::MainUI::MainUIView*) override {}
};

// A main-line step that leaves a task pending when it finishes.
class ProbeStep final : public StepBase {
    ZEL_COMPONENT(ProbeStep)

public:
    static inline int pendingRan = 0;
    void FinishLeavingATask() {
        Invoke("later", 0, [] { ++pendingRan; });
        NewHandController::instance->FinshStep(this);
    }
};

struct GuideWorld : NewHandWorld {
    explicit GuideWorld(const std::string& settings = "UseNewHand,1\nFirstBattle,1\n")
        : NewHandWorld(settings) {
        Engine::ComponentRegistry::Register<StepArena>();
        Engine::ComponentRegistry::Register<ArenaSecondPeriod>();
        // Level 5 opens the arena (25), 6 the recharge shop (59), 7 nothing of the guide, 8 hero awakening
        // (107).
        memory->Put("config/playerexp",
                    "PlayerLv,PlayerExp,FunctionId\n5,100,25\n6,100,59\n7,100,26\n8,100,107\n");
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
    bool LevelUp(const std::string& level) {
        Observers::Notification note(NewHandController::LEVEL_UP, {}, level);
        return newhand->LevelupEvent(&note);
    }
};

// With the first battle hidden, step 100 leads past it: 200 is stored, the resume rules make it 300 (stored
// again, the creation view opens), step 300 stores 400; steps 400 to 800 find nothing left to teach (no
// campaign and no heroes in this world) and pass on without storing, and step 900 waits for the recruitment.
TEST(NewHandController, TheOpeningStepsChainWithoutTheFirstBattle) {
    GuideWorld world("UseNewHand,1\nFirstBattle,0\n");
    world.proxy->CurrentStep(0);
    world.newhand->StartNewGuide();
    EXPECT_TRUE(world.HasComponent("Step00100"));
    EXPECT_NE(world.View(), nullptr);
    world.Step(1.0 / 30, 10);
    EXPECT_FALSE(world.HasComponent("Step00100"));
    EXPECT_FALSE(world.HasComponent("Step00300"));
    EXPECT_EQ(world.NewProgress(), (std::vector<int64_t>{200, 300, 400}));
    const auto progress = world.Progress();
    EXPECT_NE(std::find(progress.begin(), progress.end(), std::make_pair(int64_t(-1), int64_t(60000101))),
              progress.end());
    EXPECT_TRUE(world.ui->IsOpening(Zel::Login::CreateView::PrefabPath));
    EXPECT_EQ(world.proxy->CurrentStep(), 900u);
    EXPECT_TRUE(world.HasComponent("Step00900"));
}

// A new account's login before its character exists: the guide begins its opening unless it is past the first
// battle, where the creation view is due at once (the login flow opens it when the answer is false).
TEST(NewHandController, ALoginWithoutACharacterBeginsTheOpeningBeforeTheCreation) {
    struct Case {
        const char* settings;
        uint32_t known;  // the step already known in the process (0: none yet)
        bool begins;
        uint32_t current;  // the step afterwards, a few frames later
        bool creation;     // the creation view is open then
    };
    const Case cases[] = {
        {"UseNewHand,1\nFirstBattle,1\n", 0, true, 200,
         false},  // the first battle runs; it opens the creation
        {"UseNewHand,1\nFirstBattle,0\n", 0, true, 900, true},  // no first battle: the guide opens it itself
        {"UseNewHand,1\nFirstBattle,1\n", 400, false, 400, false},
        {"UseNewHand,0\nFirstBattle,1\n", 0, false, NewHandProxy::FINISHED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + std::to_string(c.known));
        GuideWorld world(c.settings);
        if (c.known != 0)
            world.proxy->CurrentStep(c.known);
        const auto& begin = Zel::Game::NewHandHooks::Get().beginBeforeCharacter;
        ASSERT_TRUE(begin);
        EXPECT_EQ(begin(), c.begins);
        world.Step(1.0 / 30, 10);
        EXPECT_EQ(world.proxy->CurrentStep(), c.current);
        EXPECT_EQ(world.HasComponent("Step00200"), c.current == 200);
        EXPECT_EQ(world.ui->IsOpening(Zel::Login::CreateView::PrefabPath), c.creation);
    }
}

// A step the script does not know stops the guide and is never turned into progress 0.
TEST(NewHandController, AnUnknownServerStepIsKeptAndNeverReported) {
    GuideWorld world;
    world.proxy->CurrentStep(500);
    world.newhand->StartNewGuide();
    world.Step();
    EXPECT_EQ(world.proxy->CurrentStep(), 500u);
    EXPECT_FALSE(world.newhand->NewHandIsRunning());
    EXPECT_EQ(world.View(), nullptr);
    world.newhand->SyncServerStep(500);
    EXPECT_TRUE(world.Progress().empty());
    world.newhand->SyncServerStep(2000);
    EXPECT_EQ(world.Progress(), (std::vector<std::pair<int64_t, int64_t>>{{kDone, -1}}));
    world.newhand->SyncLeavePoint(80100101);
    EXPECT_EQ(world.Progress().back(), std::make_pair(int64_t(-1), int64_t(80100101)));
}

// A second login bundle in the process does not begin the running step again.
TEST(NewHandController, ASecondStartDoesNothingWhileAStepRuns) {
    GuideWorld world;
    world.proxy->CurrentStep(200);
    world.newhand->StartNewGuide();
    world.Step();
    world.newhand->StartNewGuide();
    world.Step();
    EXPECT_EQ(world.guide->GetComponents<Zel::NewHand::Controller::Step00200>().size(), 1u);
    EXPECT_TRUE(world.proxy->isFirstNewHandBattle);
}

TEST(NewHandController, AFinishedStepAddsTheNextAtOnceAndItsPendingTasksNeverRun) {
    GuideWorld world;
    world.proxy->CurrentStep(1800);
    world.newhand->OpenNewHandView();
    auto* probe = world.guide->AddComponent<ProbeStep>();
    probe->stepIndex = 1800;
    ProbeStep::pendingRan = 0;
    probe->FinishLeavingATask();
    EXPECT_EQ(world.proxy->CurrentStep(), 2000u);
    world.Step(1.0 / 30, 3);
    EXPECT_EQ(ProbeStep::pendingRan, 0);
    EXPECT_TRUE(world.guide->GetComponents<ProbeStep>().empty());
}

struct LevelCase {
    const char* level;
    bool showVip;
    bool answer;
    bool flag;
    const char* guide;  // the class that runs, or null
    const char* trigger;
};
// Hero awakening's guide class, while it is not built, arms nothing.
bool AwakeBuilt() {
    return Engine::ComponentRegistry::Has("StepHeroAwake");
}

TEST(NewHandController, LevelUpsArmTheGuideOfTheOpenedFunction) {
    const bool awake = AwakeBuilt();
    const LevelCase cases[] = {
        {"5", false, true, true, "StepArena", "FUNCTION_OPEN_ARENA"},                // the arena
        {"6", false, false, false, nullptr, ""},                                     // an edition without VIP
        {"6", true, true, true, "StepRechargeGift", "FUNCTION_OPEN_RECHARGE_SHOP"},  // the recharge shop
        {"8", false, true, true, awake ? "StepHeroAwake" : nullptr, awake ? "FUNCTION_OPEN_HERO_AWAKE" : ""},
        {"7", false, false, false, nullptr, ""},   // a function without a guide
        {"99", false, false, false, nullptr, ""},  // no such level
        {"5x", false, false, false, nullptr, ""},  // not a level
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        GuideWorld world;
        world.game->ShowVip(c.showVip);
        EXPECT_EQ(world.LevelUp(c.level), c.answer);
        world.Step();
        EXPECT_EQ(world.newhand->_IsParallelOpenStep(), c.flag);
        for (const char* cls : {"StepArena", "StepRechargeGift", "StepHeroAwake"})
            EXPECT_EQ(world.HasComponent(cls), c.guide && std::string(c.guide) == cls) << cls;
        EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), c.trigger);
    }
}

TEST(NewHandController, AGuideRunsOncePerProcessAndPeriodsKeepTheName) {
    GuideWorld world;
    ASSERT_TRUE(world.LevelUp("5"));
    world.Step();
    auto* arena = world.guide->GetComponent<StepArena>();
    ASSERT_NE(arena, nullptr);
    world.newhand->SpeicificItemID(42);
    world.newhand->FinishStepAndStartNextPeriod(arena, "ArenaSecondPeriod");
    world.Step();
    EXPECT_EQ(world.newhand->SpeicificItemID(), 0u);
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "FUNCTION_OPEN_ARENA");
    auto* second = world.guide->GetComponent<ArenaSecondPeriod>();
    ASSERT_NE(second, nullptr);
    world.newhand->FinishChainStep(second, "FUNCTION_OPEN_ARENA");
    world.Step();
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
    EXPECT_FALSE(world.newhand->FunctionOpenTypes().contains("FUNCTION_OPEN_ARENA"));
    // Again in the same process: the flag is set, nothing runs.
    world.newhand->FinishedParallelOpenStep();
    EXPECT_TRUE(world.LevelUp("5"));
    world.Step();
    EXPECT_TRUE(world.newhand->_IsParallelOpenStep());
    EXPECT_FALSE(world.HasComponent("StepArena"));
}

TEST(NewHandController, AFunctionOpenGuideHearsTheMainScreenAndCountsBattles) {
    GuideWorld world;
    StepArena::mainScreens = 0;
    ASSERT_TRUE(world.LevelUp("5"));
    world.Step();
    auto* arena = world.guide->GetComponent<StepArena>();
    ASSERT_NE(arena, nullptr);
    world.hub->SendNotification(Zel::UI::UIMgr::MAIN_UI_VIEW, {}, std::string("open"));
    world.hub->SendNotification(Zel::UI::UIMgr::MAIN_UI_VIEW, {}, std::string("close"));
    EXPECT_EQ(StepArena::mainScreens, 1);
    EXPECT_FALSE(arena->_isFighted());
    world.controller->enterBattleHandler.Invoke();
    EXPECT_TRUE(arena->_isFighted());
    world.controller->enterBattleHandler.Invoke();
    EXPECT_FALSE(arena->_isFighted());
    // Ending the main line takes every guide component with it.
    world.proxy->FinishNewHand();
    world.Step();
    EXPECT_FALSE(world.HasComponent("StepArena"));
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
}

// The skip label's confirmation ends the guide and stores the end once.
TEST(NewHandController, SkippingEndsTheGuideAndReportsTheEndOnce) {
    GuideWorld world;
    world.proxy->CurrentStep(200);
    world.newhand->StartNewGuide();
    world.Step();
    NewHandView* view = world.View();
    ASSERT_NE(view, nullptr);
    view->ClickSkip();
    world.Step();
    ASSERT_TRUE(world.ui->IsOpening("ui/alert/select_view"));
    Engine::UIDriver driver;
    world.Step();
    driver.TapScreen(driver.ScreenPointOf(world.ui->Get("ui/alert/select_view")->Find("core/btnConfirm")));
    world.Step();
    world.Step();
    EXPECT_EQ(world.proxy->CurrentStep(), NewHandProxy::FINISHED);
    EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{kDone});
    EXPECT_FALSE(world.HasComponent("Step00200"));
    EXPECT_FALSE(world.proxy->isFirstNewHandBattle);
    EXPECT_EQ(world.View(), nullptr);
}

// A close-all within a frame that takes the guide view with it: the next open gives a new view that outlives
// the frame, not the one on its way out.
TEST(NewHandController, AGuideViewClosedByACloseAllIsOpenedAnew) {
    NewHandWorld world;
    ASSERT_NE(world.newhand->OpenNewHandView(), nullptr);
    bool ran = false;
    world.newhand->Invoke("closeAllThenOpen", 0, [&] {
        Zel::UI::UIMgr::Instance()->CloseAllExcept(Zel::UI::UIMgr::MAIN_UI_VIEW);
        ran = world.newhand->OpenNewHandView() != nullptr;
    });
    world.Step();
    world.Step();
    ASSERT_TRUE(ran);
    EXPECT_NE(world.View(), nullptr);
    EXPECT_NE(world.newhand->GetNewHandView(), nullptr);
}

}  // namespace

namespace {

using namespace NewHandTest;

// After the guide ended in this process, a reconnection's login bundle opens the overlay again; starting the
// guide closes it, so its mask does not swallow every touch from then on.
TEST(NewHandController, ALoginAfterTheEndLeavesNoOverlay) {
    NewHandWorld world;
    world.proxy->CurrentStep(200);
    world.newhand->StartNewGuide();
    world.Step();
    world.proxy->FinishNewHand();
    world.Step();
    world.newhand->OpenNewHandView();
    world.proxy->CurrentStep(NewHandProxy::FINISHED);
    world.newhand->StartNewGuide();
    world.Step();
    EXPECT_EQ(world.View(), nullptr);
    EXPECT_TRUE(world.newhand->NewHandIsRunning());
}

}  // namespace

namespace {

using namespace NewHandTest;

// A server that creates the character before the login bundle: passing the hidden first battle stores 300 and
// opens no second creation.
TEST(NewHandController, APlayerWithACharacterGetsNoSecondCreationView) {
    NewHandWorld world("UseNewHand,1\nFirstBattle,0\n");
    world.game->playerInfo()->playerName = "Neo";
    world.proxy->CurrentStep(150);
    EXPECT_EQ(world.proxy->CurrentStep(), 300u);
    EXPECT_EQ(world.NewProgress(), std::vector<int64_t>{300});
    EXPECT_FALSE(world.ui->IsOpening(Zel::Login::CreateView::PrefabPath));
}

}  // namespace

namespace {

using namespace NewHandTest;

// With the home town up, every level-up that names a guide closes the panels, also when that guide has ended
// and arms nothing; without the home town nothing is closed.
TEST(NewHandController, ALevelUpOverTheHomeTownClosesThePanels) {
    GuideWorld world;
    world.game->ShowVip(true);
    world.ui->Open("ui/help_view");
    world.Step();
    EXPECT_TRUE(world.LevelUp("5"));
    world.Step();
    EXPECT_TRUE(world.ui->IsOpening("ui/help_view")) << "no home town: the panels stay";
    ASSERT_TRUE(world.HasComponent("StepArena"));
    world.newhand->FinishCurrentStep();  // the arena's guide ends: its trigger is gone for this run
    world.Step();
    ASSERT_FALSE(world.HasComponent("StepArena"));
    Zel::HomeNew::Model::HomeNewProxy home;  // stands for the home town being up; never woken
    Zel::HomeNew::Model::HomeNewProxy::instance = &home;
    world.ui->Open("ui/help_view");
    world.Step();
    ASSERT_TRUE(world.ui->IsOpening("ui/help_view"));
    EXPECT_TRUE(world.LevelUp("5"));  // nothing is armed
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening("ui/help_view"));
    EXPECT_FALSE(world.HasComponent("StepArena"));
    world.ui->Open("ui/help_view");
    world.Step();
    ASSERT_TRUE(world.ui->IsOpening("ui/help_view"));
    EXPECT_TRUE(world.LevelUp("5"));
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening("ui/help_view"));
    Zel::HomeNew::Model::HomeNewProxy::instance = nullptr;
}

}  // namespace
