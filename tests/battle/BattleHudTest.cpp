/*
 * Plays battles with the real HUD on screen and checks what its buttons, bars and labels do to the
 * battle, the time scale and the stored preferences. Each test sets game data and preferences
 * first, starts a battle through the screens world, then taps parts found by layout path and steps
 * a frame so the tap takes effect. The same state is often read from several sides, such as the
 * HUD, the battle proxy and the preference store, because they have to agree after every action.
 */
#include <gtest/gtest.h>

#include "BattleViewWorld.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "ui/alert/FlyWord.h"
#include "ui/util/TimeUtil.h"

using namespace BattleViewTest;
using Zel::Battle::View::BattleView;

namespace {

// One run of the speed button. A step is open when the level or the VIP level reaches its
// requirement; the x2 and x3 pairs hold those thresholds.
struct SpeedCase {
    const char* name;
    int32_t x2lv, x2vip, x3lv, x3vip;
    uint32_t level, vip;
    int storedSpeed;  // -1: nothing stored
    int startSpeed;
    std::vector<int> afterClicks;  // the speed after each click of the speed button
};

class SpeedSteps : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedSteps, UnlockByLevelOrVipAndPersistInThePreferenceStore) {
    const SpeedCase& c = GetParam();
    ScreensWorld world;
    auto& gd = Zel::Game::GameData::GetGameData();
    // Thresholds, levels and the stored speed are all in place before the battle starts, because
    // the HUD picks its starting speed from them.
    gd.battleSpeedx2lv = c.x2lv;
    gd.battleSpeedx2vip = c.x2vip;
    gd.battleSpeedx3lv = c.x3lv;
    gd.battleSpeedx3vip = c.x3vip;
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, c.level);
    world.game->SetBaseRes(Zel::Game::EBaseResType::VipLevel, c.vip);
    if (c.storedSpeed >= 0)
        Engine::PlayerPrefs::SetInt("4242_BATTLE_SPEED", c.storedSpeed);
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    // Time scale by speed step: 1 runs at 1, 2 at 1.5 and 3 at 2. Entry 0 only keeps the index
    // equal to the step.
    const float factors[] = {0, 1, 1.5f, 2};
    EXPECT_EQ(hud->CurrentSpeed(), c.startSpeed);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), factors[c.startSpeed]);
    for (size_t i = 0; i < c.afterClicks.size(); ++i) {
        // The tap is handled in the frame that follows, so nothing may be checked before the step.
        world.Tap(world.HudPart("panel/btnSpeed"));
        world.Step();
        const int want = c.afterClicks[i];
        EXPECT_EQ(hud->CurrentSpeed(), want) << "click " << i + 1;
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("4242_BATTLE_SPEED", 0), want) << "click " << i + 1;
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), factors[want]) << "click " << i + 1;
        EXPECT_FLOAT_EQ(world.battle.battle->CurrentSpeed(), factors[want]);
        EXPECT_EQ(world.HudPart("panel/btnSpeed")->GetComponent<Engine::UISprite>()->spriteName(),
                  "fight_btn_x" + std::to_string(want));
    }
    // Every click is announced, even one that leaves the speed alone: the case with all steps
    // locked stays at 1 and still gives two notices.
    EXPECT_EQ(std::count(world.notices.begin(), world.notices.end(), BattleView::NEW_HAND_CLICKED_SPEED_UP),
              static_cast<long>(c.afterClicks.size()));
}

// VIP 8 meets both 5 and 8, so the clicks cycle 1, 2, 3, 1. With step 2 locked, level 1 would meet
// step 3's requirement of 1, yet a click at 1 tries only step 2 and stays at 1. A requirement of
// -1 is met by level 1, so the stored 2 is accepted, and the next click returns to 1 as step 3
// needs 99. A stored 3 without the level for it, or a stored 7, falls back to 1.
INSTANTIATE_TEST_SUITE_P(
    Hud, SpeedSteps,
    ::testing::Values(SpeedCase{"AllLockedStoredThreeStartsAtOne", 10, 5, 20, 8, 1, 0, 3, 1, {1, 1}},
                      SpeedCase{"TwoOpenByLevelNeverReachesThree", 10, 5, 20, 8, 10, 0, -1, 1, {2, 1, 2}},
                      SpeedCase{
                          "TwoLockedNeverReachesThreeEvenWhenThreeIsOpen", 10, 5, 1, 0, 1, 0, -1, 1, {1, 1}},
                      SpeedCase{"AllOpenByVipCycles", 10, 5, 20, 8, 1, 8, -1, 1, {2, 3, 1}},
                      SpeedCase{"StoredThreeOpenStartsAtThree", 10, 5, 20, 8, 30, 0, 3, 3, {1}},
                      SpeedCase{"NegativeRequirementIsAlwaysMet", -1, 99, 99, 99, 1, 0, 2, 2, {1}},
                      SpeedCase{"StoredNonsenseStartsAtOne", 10, 5, 20, 8, 30, 9, 7, 1, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hud, TheStagesReleaseFliesTheFightStartsText) {
    ScreensWorld world;
    std::vector<std::string> flown;
    ASSERT_NE(world.Start(101, 3,
                          [&] {
                              // The handler is added through the callback given to the start call,
                              // because the first stage is announced before that call returns.
                              world.battle.battle->stageStartHandler.Add(&flown, [&](int32_t, int32_t) {
                                  // The text flies right after the stage's start is announced.
                                  flown.push_back("stage");
                              });
                          }),
              nullptr);
    // Flying texts are direct children of the UI root. Those already being destroyed are skipped,
    // so only a text still on show is collected.
    for (const auto& child : world.ui->Root()->children())
        if (auto* fly = child->GetComponent<Zel::UI::FlyWord>(); fly && !child->destroying())
            flown.push_back(fly->text);
    EXPECT_EQ(flown, (std::vector<std::string>{"stage", "Fight!"}));
}

TEST(Hud, SpeedChangedWhileTheExitConfirmationPausesKeepsTheBattlePaused) {
    ScreensWorld world;
    auto& gd = Zel::Game::GameData::GetGameData();
    // Opens step 2 at level 1, so that the click below really changes the speed.
    gd.battleSpeedx2lv = 1;
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    world.Tap(world.HudPart("panel/btnExit"));
    world.Step();
    ASSERT_TRUE(world.ui->IsOpening("ui/alert/select_view"));
    EXPECT_TRUE(world.battle.battle->Pause());
    hud->ClickChangeSpeed();
    // The new step is taken at once, but the time scale stays 0 while the confirmation holds the
    // pause. The factor 1.5 is applied only on resuming.
    EXPECT_EQ(hud->CurrentSpeed(), 2);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    // Closing the confirmation (its close button) resumes at the new speed.
    world.Tap(world.ui->Get("ui/alert/select_view")->Find("core/btnClose"));
    world.Step();
    EXPECT_FALSE(world.battle.battle->Pause());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.5f);
    // Closing the confirmation is not an exit: the battle has no end type and goes on.
    EXPECT_EQ(world.battle.battle->EBattleEndType(), Zel::Battle::Model::EBattleEndType::None);
}

TEST(Hud, ConfirmingTheExitEndsTheBattleAsPlayerClickAndStopsAutoAdvance) {
    ScreensWorld world;
    // Switched on first, so that finding it off at the end shows the confirmed exit did it.
    world.links->IsAutoCarry(true);
    ASSERT_NE(world.Start(101), nullptr);
    world.Tap(world.HudPart("panel/btnExit"));
    world.Step();
    world.Tap(world.ui->Get("ui/alert/select_view")->Find("core/btnConfirm"));
    world.Step();
    EXPECT_EQ(world.battle.battle->EBattleEndType(), Zel::Battle::Model::EBattleEndType::PlayerClick);
    // Confirming also lifts the pause that opening the confirmation had set.
    EXPECT_FALSE(world.battle.battle->Pause());
    EXPECT_FALSE(world.links->IsAutoCarry());
}

TEST(Hud, ExitAndAutoReleaseAreRefusedDuringTheGuide) {
    ScreensWorld world;
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    // The flag is set once the battle runs, so the HUD has to look at it when a button is tapped
    // and not just when it opens.
    world.links->inNewHand = true;
    world.Tap(world.HudPart("panel/btnExit"));
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening("ui/alert/select_view"));
    EXPECT_FALSE(world.battle.battle->Pause());
    world.Tap(world.HudPart("panel/autoSkill"));
    world.Step();
    // The guide protects the director's flag only: the toggle itself shows off and 0 is stored.
    EXPECT_FALSE(world.HudPart("panel/autoSkill")->GetComponent<Engine::UIToggle>()->value());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("4242_AUTO_RELEASE_SKILL", -1), 0);
    EXPECT_TRUE(world.links->AutoReleaseMySkill()) << "the director's flag keeps its value";
}

TEST(Hud, AutoReleaseChoiceIsKeptForTheBattleAndEveryBattleStartsWithItOn) {
    {
        ScreensWorld world;
        BattleView* hud = world.Start(101);
        ASSERT_NE(hud, nullptr);
        auto* toggle = world.HudPart("panel/autoSkill")->GetComponent<Engine::UIToggle>();
        EXPECT_TRUE(toggle->value());
        // Starting the battle writes the choice too: the key reads 1 before anything was tapped.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("4242_AUTO_RELEASE_SKILL", -1), 1);
        world.Tap(world.HudPart("panel/autoSkill"));
        world.Step();
        EXPECT_FALSE(toggle->value());
        // A tap has to reach three places: the toggle, the director's flag that the battle
        // follows, and the stored value.
        EXPECT_FALSE(world.links->AutoReleaseMySkill());
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("4242_AUTO_RELEASE_SKILL", -1), 0);
        EXPECT_NE(
            std::find(world.notices.begin(), world.notices.end(), BattleView::NEW_HAND_CLICKED_AUTO_SKILL),
            world.notices.end());
        // Between stages the HUD is hidden: the choice stays off across the next stage start.
        world.Step(30 * 3);
        EXPECT_FALSE(world.links->AutoReleaseMySkill());
        EXPECT_FALSE(toggle->value());
        // A tap while hidden puts the toggle back to the director's flag.
        hud->HideView();
        // The toggle is set directly rather than tapped. The hidden HUD turns it back to the
        // director's flag, which is off since the tap above.
        toggle->Set(true, true);
        EXPECT_FALSE(toggle->value());
        EXPECT_FALSE(world.links->AutoReleaseMySkill());
    }
}

// The HUD binds every part of its layout, the ones it only carries too.
TEST(Hud, BindsTheLayoutsParts) {
    ScreensWorld world;
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->exitBtn.get(), world.HudPart("panel/btnExit"));
    EXPECT_EQ(hud->speedBtn.get(), world.HudPart("panel/btnSpeed"));
    EXPECT_EQ(hud->autoSkillUIToggleEff.get(), world.HudPart("panel/autoSkill/eff"));
    ASSERT_NE(hud->autoSkillUnselectedLabel.get(), nullptr);
    // The labels are bound as components and the buttons as objects, hence the comparison through
    // the owning object here.
    EXPECT_EQ(hud->autoSkillUnselectedLabel->gameObject(), world.HudPart("panel/autoSkill/unselectedLabel"));
    ASSERT_NE(hud->autoSkillSelectedLabel.get(), nullptr);
    EXPECT_EQ(hud->autoSkillSelectedLabel->gameObject(),
              world.HudPart("panel/autoSkill/check/selectedLabel"));
}

TEST(Hud, StageStartShowsTheBossBarAndCountsStagesAndABossWithoutMaxHpShowsFull) {
    ScreensWorld world;
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    auto label = [&](const char* p) { return world.HudPart(p)->GetComponent<Engine::UILabel>()->text(); };
    // The stage index starts at 0 and the label at 1: index 0 of 2 reads 1/2, and the call with
    // index 1 below reads 2/2.
    EXPECT_EQ(label("panel/stageProgress"), "1/2");
    EXPECT_FALSE(world.HudPart("panel/bossBar")->activeSelf()) << "the first wave has no boss";
    hud->StageStartHandler(1, 2);
    EXPECT_EQ(label("panel/stageProgress"), "2/2");
    // With a maximum of 0 there is no ratio to compute; the bar shows full while the label keeps
    // the raw numbers.
    hud->ChangeBossBarProgress(50, 0);
    EXPECT_FLOAT_EQ(world.HudPart("panel/bossBar/bar")->GetComponent<Engine::UIProgressBar>()->value(), 1.0f);
    EXPECT_EQ(label("panel/bossBar/label"), "50/0");
    // The bar keeps the fraction, 250.7 / 1000 = 0.2507, while the label cuts the hit points down
    // to 250.
    hud->ChangeBossBarProgress(250.7f, 1000);
    EXPECT_FLOAT_EQ(world.HudPart("panel/bossBar/bar")->GetComponent<Engine::UIProgressBar>()->value(),
                    0.2507f);
    EXPECT_EQ(label("panel/bossBar/label"), "250/1000");
    hud->CountDownHandler(75);
    EXPECT_EQ(label("panel/leftTime"), Zel::UI::TimeUtil::FormatTimeToDHMS(75));
}

TEST(Hud, TheSecondWaveBossFillsTheBarAndAStageWithoutBossKeepsIt) {
    ScreensWorld world;
    BattleView* hud = world.Start(101);
    ASSERT_NE(hud, nullptr);
    // Run until the second stage (whose first slot is a boss) has started.
    for (int i = 0; i < 30 * 120 && world.battle.battle->CurrentStageIndex() < 1; ++i) world.Step();
    // The loop above also ends when its steps run out, so this stops the test if the second stage
    // was never reached.
    ASSERT_EQ(world.battle.battle->CurrentStageIndex(), 1);
    // The HUD is hidden between stages, and the stage index moves on before it is back. The bar is
    // read only once it shows.
    for (int i = 0; i < 30 * 60 && !hud->IsShowing(); ++i) world.Step();
    ASSERT_TRUE(hud->IsShowing());
    EXPECT_TRUE(world.HudPart("panel/bossBar")->activeSelf());
    const std::string shown = world.HudPart("panel/bossBar/label")->GetComponent<Engine::UILabel>()->text();
    EXPECT_NE(shown.find('/'), std::string::npos);
    hud->StageStartHandler(5, 6);  // no boss among the current enemies changes nothing
    EXPECT_TRUE(world.HudPart("panel/bossBar")->activeSelf());
}

}  // namespace
