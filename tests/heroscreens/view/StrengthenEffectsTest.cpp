// The strengthen effects: the quality show's turns, its "win" and its own close, the strengthen effect's
// call-back into its screen, and the turning decoration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleScreens.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/anim/Animator.h"
#include "engine/device/AudioSink.h"
#include "engine/motion/MotionComponents.h"
#include "game/GameData.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "heroscreens/view/StrengthenEffects.h"
#include "tests/campaign/map/FormationWorld.h"

namespace {

using Zel::Hero::View::HeroQualityEffect;
using Zel::Hero::View::StrengthenEffect;
using Zel::Hero::View::SuccessRotate;

// Gives each test a world of its own, with hero 101 in it and two animation sets for that hero
// whose default clips differ, so that the clip name tells which set a figure was built with.
struct Effects : ::testing::Test {
    FormationTest::FormationWorld world;

    void SetUp() override {
        // Loaders and views are registered before a test opens a screen or builds a figure that
        // depends on them.
        Engine::InstallMotionLoaders();
        Zel::Battle::View::RegisterBattleViews();
        Zel::Hero::View::RegisterHeroViews();
        // The screens' "show" set and the reveal's "idle" set start on different clips.
        world.overrides->Put("models/hero/guanyu/show",
                             R"({"kind": "controller", "default": "show_pose", "states": [
                                 {"name": "show_pose", "length": 1.0, "loop": true},
                                 {"name": "win", "length": 1.0, "next": "show_pose"}]})",
                             ".json");
        // "win" lasts one second and then falls back to the default clip, so a test has to look
        // for it within that second.
        world.overrides->Put("models/hero/guanyu/idle",
                             R"({"kind": "controller", "default": "idle_attack", "states": [
                                 {"name": "idle_attack", "length": 1.0, "loop": true},
                                 {"name": "win", "length": 1.0, "next": "idle_attack"}]})",
                             ".json");
        world.Player(5, {{101, 10}});
    }
    static std::string Clip(const Zel::Battle::Soldier::SoldierInstance* si) {
        // The search includes inactive children. Without an animator the marker text comes back,
        // so a failed comparison shows the cause.
        auto* animator = si->gameObject()->GetComponentInChildren<Engine::Animator>(true);
        return animator ? animator->GetCurrentAnimatorStateInfo(0).name : "<no animator>";
    }
};

TEST_F(Effects, TheQualityShowTurnsForFiveSecondsThenFacesFrontWinsAndClosesAtSixAndAHalf) {
    auto* show = world.ui->Open<HeroQualityEffect>(HeroQualityEffect::PrefabPath);
    ASSERT_NE(show, nullptr);
    // Builds the figure for the hero, so `si` and `hero` are checked only after this call.
    show->CurrentHeroInfo(world.heroes->GetHero(101));
    ASSERT_NE(show->si, nullptr);
    ASSERT_TRUE(show->hero);
    EXPECT_EQ(show->hero->parent(), show->modelContainer.get());
    EXPECT_TRUE(show->effect->activeSelf());
    // The reveal's own figure: the idle set, not turnable by touch, without wings.
    EXPECT_EQ(Clip(show->si), "idle_attack");
    EXPECT_EQ(show->hero->GetComponent<Zel::Hero::View::HeroPlayAniAndRotate>(), nullptr);
    EXPECT_EQ(show->si->WingModel(), nullptr);
    // A quarter second: 36 degrees about the up axis.
    for (int i = 0; i < 8; ++i) world.runtime.Step(1.0 / 32);
    // Eight steps of 1/32 s make 0.25 s, and 36 degrees in that time is 144 degrees a second. Five
    // seconds then give 720 degrees, two full turns, which ends the show facing front. 1/32 is
    // exact in binary, so the step times add up without rounding.
    EXPECT_NEAR(show->hero->localEulerAngles().y, 36.0f, 1.0f);
    EXPECT_TRUE(show->Turning());
    EXPECT_NE(Clip(show->si), "win");
    for (int i = 0; i < 160; ++i) world.runtime.Step(1.0 / 32);  // 5.25 s
    EXPECT_FALSE(show->Turning());
    EXPECT_TRUE(show->hero->localRotation() == Engine::Quaternion::identity());
    // The 168 steps so far make 5.25 s. The turning stopped at 5 s, so the one-second "win" clip
    // is still playing.
    EXPECT_EQ(Clip(show->si), "win");
    EXPECT_TRUE(world.ui->IsOpen(HeroQualityEffect::PrefabPath));
    for (int i = 0; i < 40; ++i) world.runtime.Step(1.0 / 32);  // 6.5 s
    // The 208 steps make exactly 6.5 s, the moment of the close; two more frames let the screen go
    // away.
    world.Step(2);
    EXPECT_FALSE(world.ui->IsOpen(HeroQualityEffect::PrefabPath));
}

TEST_F(Effects, ClosingTheQualityShowEarlyLeavesNoCloseOrTurnPending) {
    auto* show = world.ui->Open<HeroQualityEffect>(HeroQualityEffect::PrefabPath);
    ASSERT_NE(show, nullptr);
    show->CurrentHeroInfo(world.heroes->GetHero(101));
    // Only a few frames in, so the show is closed while its turn and its timed close are both
    // still ahead.
    world.Step(3);
    show->RealClose();
    world.Step(2);
    EXPECT_FALSE(world.ui->IsOpen(HeroQualityEffect::PrefabPath));
    // A second show opened after it is not closed by the first one's timer.
    auto* again = world.ui->Open<HeroQualityEffect>(HeroQualityEffect::PrefabPath);
    ASSERT_NE(again, nullptr);
    world.runtime.Step(4.0);
    world.Step();
    EXPECT_TRUE(world.ui->IsOpen(HeroQualityEffect::PrefabPath));
}

// The call back into the classic screen is tested with that screen (StarTabTest).
TEST_F(Effects, TheStrengthenEffectShowsItsGlowAndSoundsTheBurstBeforeItHides) {
    // Glow, sound and hiding must keep the same times for either value of the flag.
    for (const bool open : {false, true}) {
        Engine::SceneObject* holder = Engine::SceneObject::Create("strengthenEffect", world.root);
        Engine::SceneObject* glow = Engine::SceneObject::Create("effect", holder);
        // Hidden first, so that finding it active after Begin proves that Begin switched it on.
        glow->SetActive(false);
        auto* effect = holder->AddComponent<StrengthenEffect>();
        // Cleared in each pass; otherwise the burst from the first pass would fail the check for
        // silence in the second.
        Engine::AudioSink::Get().ClearRecord();
        effect->Begin(open);
        EXPECT_TRUE(glow->activeSelf());
        world.runtime.Step(1.0);
        EXPECT_TRUE(Engine::AudioSink::Get().record().empty()) << "not before 1.8 s";
        // The clock goes from 1.0 s to 1.9 s, so the burst at 1.8 s falls inside this step. The
        // glow must outlast it and be gone by 2.7 s.
        world.runtime.Step(0.9);
        EXPECT_FALSE(Engine::AudioSink::Get().record().empty()) << "the burst sound at 1.8 s";
        EXPECT_TRUE(glow->activeSelf());
        world.runtime.Step(0.8);
        EXPECT_FALSE(glow->activeSelf());
        // The holder is removed and a frame stepped, so the next pass does not run beside an old
        // effect of the same name.
        Engine::SceneObject::Destroy(holder);
        world.Step();
    }
}

TEST_F(Effects, TheDecorationTurnsEightyDegreesASecondClockwise) {
    Engine::SceneObject* ring = Engine::SceneObject::Create("ring", world.root);
    ring->AddComponent<SuccessRotate>();
    for (int i = 0; i < 16; ++i) world.runtime.Step(1.0 / 32);  // half a second
    // Half a second at 80 degrees is 40 degrees. Clockwise is negative about z, and -40 reads as
    // 320 when angles are given from 0 to 360.
    EXPECT_NEAR(ring->localEulerAngles().z, 320.0f, 1.0f);
}

}  // namespace
