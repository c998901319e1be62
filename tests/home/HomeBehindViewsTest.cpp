/*
 * Drives the view layer's hooks into the home town: a full-screen view hides the town, and opening
 * the battle hub first sends the main player walking. Each test gets a fresh HomeWorld, in which
 * SetUp installs the hooks before a town exists. Tests then build the town with StartTown and may
 * drop it with LeaveTown, while the UI manager and its open views live on. Announced walks are
 * collected in moves, which tells a walk from an opening at once. The hooks and hiding flags are
 * static, so TearDown resets them for the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/soldier/SoldierInstance.h"
#include "framework/hub/INotification.h"
#include "framework/hub/NotifyCallback.h"
#include "game/GameController.h"
#include "home/HomeProxy.h"
#include "home/HomeScenes.h"
#include "home/HomeSoldierInstance.h"
#include "home/mainui/MainUIView.h"
#include "tests/home/HomeTestWorld.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace {

using HomeTest::HomeWorld;
using Zel::Home::Model::HomeProxy;
using Zel::UI::UIUtil;

constexpr const char* HERO_VIEW = "ui/hero/hero_view";

// The town of walking figures with the view layer's hooks into the homes installed.
struct TownWithHooks : ::testing::Test {
    HomeWorld world{1001};
    std::vector<std::string> moves;

    void SetUp() override {
        Zel::Home::InstallHomeHooks();
        world.hub->RegisterObserver(UIUtil::OPEN_VIEW_START_MOVE,
                                    Observers::NotifyCallback(this, &TownWithHooks::OnMove));
    }
    void TearDown() override {
        Zel::UI::UIMgr::homeVisibility = nullptr;
        UIUtil::walkToNpc = nullptr;
        Zel::Battle::Soldier::SoldierInstance::sceneCamera = nullptr;
        Zel::Game::GameController::cacheHomeSoldierInstances = nullptr;
        HomeProxy::HideHomeAll(false);
    }
    bool OnMove(Observers::INotification* n) {
        moves.push_back(*n->Body().As<std::string>());
        return true;
    }
    void StartTown() {
        Zel::Home::BuildHomeTownScene();
        world.Step(2);
    }
    void LeaveTown() {
        // Only roots carrying a HomeProxy go. The UI root stays, so the hero view is still open
        // when the next town is built.
        for (Engine::SceneObject* o : Engine::SceneObject::Roots())
            if (o->GetComponent<HomeProxy>())
                Engine::SceneObject::Destroy(o);
        world.Step();
    }
};

TEST_F(TownWithHooks, AFullScreenViewHidesTownAndMainScreenEvenWhenItClosesWhileNoTownExists) {
    StartTown();
    Engine::SceneObject* main = world.ui->Get(Zel::MainUI::MainUIView::PrefabPath);
    ASSERT_NE(main, nullptr);
    world.ui->Open(HERO_VIEW);
    EXPECT_FALSE(HomeProxy::Instance()->npcRoot->activeSelf());
    EXPECT_FALSE(main->activeSelf());
    // Into a battle and out again: the hero screen closes while there is no town.
    LeaveTown();
    world.ui->Close(HERO_VIEW);
    StartTown();
    EXPECT_TRUE(HomeProxy::Instance()->npcRoot->activeSelf());
    EXPECT_TRUE(world.ui->Get(Zel::MainUI::MainUIView::PrefabPath)->activeSelf());
}

TEST_F(TownWithHooks, TheHubOpensAfterTheWalkToItsBuildingOrAtOnceWhenTheTownCannotWalk) {
    StartTown();
    int ended = 0;
    UIUtil::OpenSelectBattleTypeView([&] { ++ended; });
    EXPECT_EQ(moves, (std::vector<std::string>{UIUtil::SELECT_BATTLE_TYPE_VIEW}));
    EXPECT_FALSE(world.ui->IsOpening(UIUtil::SELECT_BATTLE_TYPE_VIEW));
    Zel::Home::HomeSoldierInstance* walker = HomeProxy::Instance()->MainPlayer();
    // At 30 frames a second, 300 steps give the walk ten seconds; a walk that does not end fails
    // the check below instead of hanging the test.
    for (int i = 0; i < 300 && walker->IsMoving(); ++i) world.Step();
    world.Step();
    EXPECT_TRUE(world.ui->IsOpening(UIUtil::SELECT_BATTLE_TYPE_VIEW));  // opened by the arrival
    // The handler has not run on the walking path. In the opening at once below it runs within the
    // call and takes ended from 0 to 1.
    EXPECT_EQ(ended, 0);

    world.ui->Close(UIUtil::SELECT_BATTLE_TYPE_VIEW);
    HomeProxy::HideHomeDecoration(true);  // hidden NPCs: no walk
    UIUtil::OpenSelectBattleTypeView([&] { ++ended; });
    EXPECT_EQ(moves.size(), 1u);
    EXPECT_TRUE(world.ui->IsOpening(UIUtil::SELECT_BATTLE_TYPE_VIEW));
    EXPECT_EQ(ended, 1);
}

}  // namespace
