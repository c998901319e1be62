// The arena's opening guide: its road before the first battle and its ending branch after it.
#include <gtest/gtest.h>

#include "guide/functionopen/StepArena.h"
#include "home/mainui/MainUIView.h"
#include "modes/arena/ArenaView.h"
#include "modes/arena/RegisterArenaViews.h"
#include "tests/guide/functionopen/FunctionOpenWorld.h"
#include "ui/EUILayer.h"
#include "ui/util/TransformUtil.h"

namespace {

using namespace FunctionOpenTest;
using Zel::NewHand::Controller::StepArena;

constexpr const char* kHub = "ui/map_new/select_battle_type_view";

// Level 2 opens the arena; the main screen is up; the arena's screens are real.
struct ArenaWorld : FunctionOpenWorld {
    ModeScreenLinks links;
    ArenaWorld() : FunctionOpenWorld({25}) {
        Zel::Arena::RegisterArenaViews();
        ui->Open(Zel::MainUI::MainUIView::PrefabPath, Zel::UI::EUILayer::MainUI);
        Step();
    }
    Zel::Arena::View::ArenaView* Arena() const {
        return ui->Get<Zel::Arena::View::ArenaView>(StepArena::ARENA_VIEW);
    }
    // The challenge button of the view's third opponent card.
    Engine::SceneObject* ChallengeButton() const {
        Zel::Arena::View::ArenaView* arena = Arena();
        if (!arena || arena->enemy.size() < 3)
            return nullptr;
        return Zel::UI::TransformUtil::FindChildAccurately(arena->enemy[2]->gameObject(),
                                                           StepArena::CHALLENGE);
    }
    void OpenArena() {
        ui->Close(StepArena::ARENA_VIEW);
        Step();
        ui->Open(StepArena::ARENA_VIEW);
        Step();
    }
    void Battle() {
        controller->enterBattleHandler.Invoke();
        Step();
    }
};

// The level-up creates the guide once with its name; the story leads to the hub's arena card and the third
// opponent's challenge button; after the battle the arena view ends it with its story, the name is empty and
// a second level-up creates nothing.
TEST(ArenaGuide, OpensWithItsHighlightsAndEndsAfterTheBattle) {
    ArenaWorld world;
    ASSERT_TRUE(world.LevelUp(2));
    ASSERT_TRUE(world.HasComponent("StepArena"));
    EXPECT_EQ(world.guide->GetComponents<StepArena>().size(), 1u);
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "FUNCTION_OPEN_ARENA");
    EXPECT_EQ(world.stories, std::vector<uint32_t>{StepArena::STORY_OPEN});
    ASSERT_TRUE(world.EndStory());
    ASSERT_NE(world.View(), nullptr);
    EXPECT_TRUE(world.MaskShown());

    world.ui->Open(kHub);
    world.Step();
    ASSERT_NE(HubCard(25), nullptr);
    EXPECT_EQ(world.Target(), HubCard(25));

    world.OpenArena();
    ASSERT_NE(world.ChallengeButton(), nullptr);
    EXPECT_EQ(world.Target(), world.ChallengeButton());

    world.Battle();
    EXPECT_TRUE(world.Targets().empty());
    EXPECT_FALSE(world.MaskShown());
    // Back on the main screen after the battle: no second opening story.
    world.Notify(Zel::MainUI::MainUIView::PrefabPath, "open");
    EXPECT_EQ(world.stories.size(), 1u);

    world.OpenArena();
    EXPECT_EQ(world.stories.back(), StepArena::STORY_END);
    EXPECT_TRUE(world.Targets().empty());
    EXPECT_FALSE(world.MaskShown());
    ASSERT_TRUE(world.EndStory());
    world.Step();
    EXPECT_FALSE(world.HasComponent("StepArena"));
    EXPECT_EQ(world.View(), nullptr);
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
    world.LevelUp(2);
    EXPECT_FALSE(world.HasComponent("StepArena"));
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
}

// The button lit is the one of the view's third card, whichever object that is; a view with fewer than
// three cards lights nothing, and the next opening with enough cards lights the button.
TEST(ArenaGuide, TheThirdCardOfTheViewIsLitAndFewerCardsLightNothing) {
    ArenaWorld world;
    ASSERT_TRUE(world.LevelUp(2));
    ASSERT_TRUE(world.EndStory());
    world.OpenArena();
    ASSERT_NE(world.Arena(), nullptr);
    ASSERT_EQ(world.Arena()->enemy.size(), 5u);
    Engine::SceneObject* third = world.Arena()->enemy[2]->gameObject();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->name(), "enemy2");
    ASSERT_NE(world.Target(), nullptr);
    EXPECT_EQ(world.Target(), world.ChallengeButton());
    EXPECT_TRUE(world.Target()->IsChildOf(third));

    // The view's cards in another order: the button of the card now third.
    world.Arena()->enemy.erase(world.Arena()->enemy.begin());
    world.Notify(StepArena::ARENA_VIEW, "open");
    world.Step();
    ASSERT_NE(world.Target(), nullptr);
    EXPECT_TRUE(world.Target()->IsChildOf(world.ui->Get(StepArena::ARENA_VIEW)->Find("core/enemies/enemy3")));

    // Two cards: nothing is lit, and the guide keeps waiting.
    world.Arena()->enemy.resize(2);
    world.Notify(StepArena::ARENA_VIEW, "open");
    world.Step();
    EXPECT_TRUE(world.Targets().empty());
    EXPECT_TRUE(world.HasComponent("StepArena"));
    world.OpenArena();
    EXPECT_EQ(world.Target(), world.ChallengeButton());
}

// Exactly one battle leads to the ending branch; with none, or with more, the arena view points at the
// challenge again.
TEST(ArenaGuide, TheEndingBranchFollowsExactlyOneBattle) {
    for (int battles : {0, 1, 2, 3}) {
        SCOPED_TRACE(battles);
        ArenaWorld world;
        ASSERT_TRUE(world.LevelUp(2));
        ASSERT_TRUE(world.EndStory());
        for (int i = 0; i < battles; ++i) world.Battle();
        world.newhand->OpenNewHandView();
        world.OpenArena();
        const bool ends = battles == 1;
        EXPECT_EQ(world.stories.back(), ends ? StepArena::STORY_END : StepArena::STORY_OPEN);
        EXPECT_EQ(world.Target(), ends ? nullptr : world.ChallengeButton());
        // The hub is quiet after a battle.
        world.ui->Open(kHub);
        world.Step();
        EXPECT_EQ(world.Targets().size(), ends ? 0u : 1u);
    }
}

// Skipped through the guide view's label or destroyed with the main line: the name is empty, the observers
// are gone and nothing is pointed at any more.
TEST(ArenaGuide, ASkippedOrDestroyedGuideLeavesNothingBehind) {
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "destroyed");
        ArenaWorld world;
        ASSERT_TRUE(world.LevelUp(2));
        ASSERT_TRUE(world.EndStory());
        if (skip)
            world.newhand->FinishCurrentStep();
        else
            world.proxy->FinishNewHand();
        world.Step();
        EXPECT_FALSE(world.HasComponent("StepArena"));
        EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
        world.newhand->OpenNewHandView();
        world.OpenArena();
        world.ui->Open(kHub);
        world.Step();
        EXPECT_TRUE(world.Targets().empty());
        EXPECT_EQ(world.stories.size(), 1u);
        world.Battle();
        world.Notify(Zel::MainUI::MainUIView::PrefabPath, "open");
        EXPECT_EQ(world.stories.size(), 1u);
    }
}

// A skip while the main line runs ends the main line and the arena guide beside it, and drops the guide's
// trigger: a second raise in this run starts nothing.
TEST(ArenaGuide, ASkipDuringTheMainLineDropsTheGuideForTheRun) {
    ArenaWorld world;
    world.proxy->CurrentStep(900);
    world.newhand->StartNewGuide();
    world.Step();
    ASSERT_TRUE(world.proxy->InNewHand());
    ASSERT_TRUE(world.LevelUp(2));
    ASSERT_TRUE(world.HasComponent("StepArena"));
    ASSERT_TRUE(world.EndStory());
    ASSERT_TRUE(world.ConfirmSkip());
    EXPECT_FALSE(world.proxy->InNewHand());
    EXPECT_FALSE(world.HasComponent("StepArena"));
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
    EXPECT_FALSE(world.newhand->FunctionOpenTypes().contains("FUNCTION_OPEN_ARENA"));
    world.LevelUp(2);
    world.Step();
    EXPECT_FALSE(world.HasComponent("StepArena"));
    EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
    EXPECT_EQ(world.stories.size(), 1u);
    EXPECT_EQ(world.View(), nullptr);
}

}  // namespace
