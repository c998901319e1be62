/*
 * Drives the main controller through battle and home scene changes and checks what happens in
 * which order. A test hands the controller a set-up, the fake battle stores the completion
 * callback instead of running it, and the test calls that callback when the scene load may begin.
 * The fake's clear call, the two enter handlers and the home actions write into one shared event
 * list, so comparing that list checks their relative order. Scene loads finish over later frames,
 * which is why the tests step the world until an event appears.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "game/GameController.h"
#include "game/IBattleEntry.h"
#include "game/NewHandHooks.h"
#include "tests/game/GameTestWorld.h"
#include "tests/support/Restore.h"

namespace {

using namespace Zel::Game;
using Zel::Battle::Model::BattleStartInfo;

// Stands in for the battle's preload: records the requests and completes them when the test says so.
struct FakeBattle final : IBattleEntry {
    std::vector<std::function<void()>> pending;
    std::vector<std::string>* events = nullptr;
    void PreLoadRes(const std::shared_ptr<BattleStartInfo>&, std::function<void()> done) override {
        // Nothing completes inside the call, so a test can look at the waiting state first and can
        // finish several preloads in an order of its own choosing.
        pending.push_back(std::move(done));
    }
    std::string BattleSceneName(const BattleStartInfo&) const override { return "battle_map"; }
    EMapSubType MapSubType(const BattleStartInfo&) const override { return EMapSubType::Normal; }
    void ClearBattle() override { events->push_back("clear"); }
};

// The set-up's contents belong to the battle; the main controller only passes the pointer on.
std::shared_ptr<BattleStartInfo> NewSetup() {
    // The returned pointer shares ownership of the int but points at it as a BattleStartInfo, so
    // it may be compared and passed on but never dereferenced. Two set-ups alive at once have
    // different addresses, which lets a test tell them apart.
    auto holder = std::make_shared<int>(0);
    return std::shared_ptr<BattleStartInfo>(holder, reinterpret_cast<BattleStartInfo*>(holder.get()));
}

class SceneSwitch : public ::testing::Test {
protected:
    GameTest::GameWorld world;
    GameController& controller = *world.controller;
    std::shared_ptr<FakeBattle> battle = std::make_shared<FakeBattle>();
    std::vector<std::string> events;

    void SetUp() override {
        // The fake keeps a plain pointer into the fixture, so it has to be set before a test can
        // reach ClearBattle, which dereferences it.
        battle->events = &events;
        GameController::SetBattleEntry(battle);
        Engine::SceneManager::Register(1, "battle_map", [] {});
        Engine::SceneManager::Register(2, GameController::HOME_SCENE, [] {});
        controller.enterBattleHandler.Add(&events, [this] { events.push_back("battle"); });
        controller.enterHomeHandler.Add(&events, [this] { events.push_back("home"); });
    }
    void TearDown() override { GameController::SetBattleEntry(nullptr); }
};

TEST_F(SceneSwitch, BattleSetupClosesViewsPreloadsAndThenEntersTheBattleScene) {
    world.ui->OpenView("ui/map_new/chapter_view", Zel::UI::EUILayer::Dialog);
    auto info = NewSetup();
    controller.BattleStartInfo(info);
    EXPECT_TRUE(controller.WaitingEnterBattle());
    EXPECT_EQ(controller.BattleStartInfo(), info);
    EXPECT_TRUE(world.ui->OpenViews().empty());
    ASSERT_EQ(battle->pending.size(), 1u);
    // Opened only after the set-up was handed over, because that call closes the open views. It
    // has to stay up until the battle scene is entered.
    world.ui->OpenView(GameController::LOADING_VIEW, Zel::UI::EUILayer::Loading);
    world.Step(0.1, 5);
    EXPECT_TRUE(events.empty());  // nothing before the preload completes

    battle->pending[0]();
    ASSERT_TRUE(world.StepUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"battle"}));
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), "battle_map");
    EXPECT_FALSE(controller.WaitingEnterBattle());
    EXPECT_FALSE(world.ui->IsOpen(GameController::LOADING_VIEW));

    world.ui->OpenView(GameController::BATTLE_VIEW, Zel::UI::EUILayer::Dialog);
    bool ran = false;
    controller.LoadHome([&] {
        ran = true;
        events.push_back("action");
    });
    EXPECT_FALSE(world.ui->IsOpen(GameController::BATTLE_VIEW));
    ASSERT_TRUE(world.StepUntil([&] { return ran; }));
    // The battle is cleared before home is announced, and the caller's action runs last, when home
    // handlers have already been told.
    EXPECT_EQ(events, (std::vector<std::string>{"battle", "clear", "home", "action"}));
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), GameController::HOME_SCENE);

    controller.LoadHome([&] { events.push_back("again"); });  // already home: nothing
    world.Step(0.1, 5);
    EXPECT_EQ(events.back(), "action");
}

// The guide's scripted first battle starts over its own views: they stay open.
TEST_F(SceneSwitch, TheGuidesFirstBattleKeepsTheOpenViews) {
    TestSupport::Restore keep(NewHandHooks::Get().isFirstNewHandBattle);
    bool first = true;
    // The hook reads the local flag by reference, so changing the flag below switches the answer
    // without installing a second hook.
    NewHandHooks::Get().isFirstNewHandBattle = [&] { return first; };
    world.ui->OpenView("ui/map_new/chapter_view", Zel::UI::EUILayer::Dialog);
    controller.BattleStartInfo(NewSetup());
    EXPECT_TRUE(world.ui->IsOpen("ui/map_new/chapter_view"));
    first = false;
    controller.BattleStartInfo(NewSetup());
    EXPECT_TRUE(world.ui->OpenViews().empty());
}

TEST_F(SceneSwitch, ALatePreloadOfAnEarlierSetupDoesNotEnterIt) {
    controller.BattleStartInfo(NewSetup());
    auto second = NewSetup();
    controller.BattleStartInfo(second);
    ASSERT_EQ(battle->pending.size(), 2u);
    // Completes the replaced set-up's preload. The controller must ignore it and go on waiting,
    // since only the second set-up is current.
    battle->pending[0]();
    world.Step(0.1, 5);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(controller.WaitingEnterBattle());
    battle->pending[1]();
    ASSERT_TRUE(world.StepUntil([&] { return !events.empty(); }));
    EXPECT_EQ(controller.BattleStartInfo(), second);
}

TEST_F(SceneSwitch, ABattleEnteredWhileTheHomeSceneLoadsKeepsItsPreload) {
    controller.LoadHome();
    // The set-up arrives while the home load is still running. Arriving home normally follows a
    // clear, but here a clear would throw away the preload just requested, so the list must hold
    // "home" alone.
    controller.BattleStartInfo(NewSetup());
    ASSERT_TRUE(world.StepUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"home"})) << "the battle's preload was cleared";
    ASSERT_EQ(battle->pending.size(), 1u);
    battle->pending[0]();
    ASSERT_TRUE(world.StepUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events.back(), "battle");
}

TEST_F(SceneSwitch, WithoutABattleNothingIsAwaited) {
    GameController::SetBattleEntry(nullptr);
    GameTest::LogCapture log;
    controller.BattleStartInfo(NewSetup());
    EXPECT_FALSE(controller.WaitingEnterBattle());
    EXPECT_TRUE(log.Contains("BattleStartInfo: no battle to enter"));
}

}  // namespace
