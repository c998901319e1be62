/*
 * Freezes game time and checks that animators and particle systems under a node with the matching
 * keeper component go on in real time. A keeper takes in what lies under its node when it is
 * added; parts added later wait for ReCollect. MEnable switches between real and game time. The
 * animator tests run one step after each switch before they take a base value, because that frame
 * counts nothing.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/effects/ParticleSystem.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/AnimatorIgnoreTimeScale.h"
#include "ui/widgets/ParticleSystemIngoreTimeScale.h"

namespace {

using Zel::UI::AnimatorIgnoreTimeScale;
using Zel::UI::ParticleSystemIngoreTimeScale;

// An effect with an animated part and a looping particle system, run while the game is frozen.
class IgnoreTimeScale : public ::testing::Test {
protected:
    WidgetTest::WidgetWorld world;
    Engine::SceneObject* effect = nullptr;

    void SetUp() override {
        effect = Engine::SceneObject::Create("effect", world.root);
        Engine::Time::timeScale(0);
    }
    // The time scale is global, so leaving it at 0 would freeze the tests that run afterwards.
    void TearDown() override { Engine::Time::timeScale(1); }

    Engine::Animator* AddAnimated(const char* name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name, effect);
        auto* a = o->AddComponent<Engine::Animator>();
        // The state lasts 10 seconds, which is the factor Seconds uses to turn normalized time
        // back into seconds. The two must change together.
        a->runtimeAnimatorController(Engine::AnimatorController::Parse(
            R"({"states": [{"name": "play", "length": 10, "loop": true}]})", "t"));
        return a;
    }
    Engine::ParticleSystem* AddParticles(const char* name) {
        return Engine::SceneObject::Create(name, effect)->AddComponent<Engine::ParticleSystem>();
    }
    static float Seconds(Engine::Animator* a) { return a->GetCurrentAnimatorStateInfo().normalizedTime * 10; }
};

TEST_F(IgnoreTimeScale, AnimatorsUnderTheNodeRunOnRealTimeAtScaleZero) {
    Engine::Animator* part = AddAnimated("part");
    Engine::SceneObject* other = Engine::SceneObject::Create("other", world.root);
    auto* outside = other->AddComponent<Engine::Animator>();
    // Shares the controller of the animator under the node, so the place in the tree is the only
    // difference between them.
    outside->runtimeAnimatorController(part->runtimeAnimatorController());
    auto* keeper = effect->AddComponent<AnimatorIgnoreTimeScale>();
    world.Step(0.5);  // an animator counts nothing in the frame its clock changes
    float base = Seconds(part);
    // Two steps of 0.5 make one real second, while the frozen game clock adds nothing.
    world.Step(0.5, 2);
    EXPECT_NEAR(Seconds(part) - base, 1.0, 1e-3);
    EXPECT_NEAR(Seconds(outside), 0.0, 1e-6);  // not under the node: frozen

    keeper->MEnable(false);  // the fighter was paused: game time again
    world.Step(0.5);
    base = Seconds(part);
    world.Step(0.5, 2);
    EXPECT_NEAR(Seconds(part), base, 1e-6);

    keeper->MEnable(true);
    world.Step(0.5);
    base = Seconds(part);
    world.Step(0.5, 2);
    EXPECT_NEAR(Seconds(part) - base, 1.0, 1e-3);

    // Disabling the component itself must hand the animators back to game time just as
    // MEnable(false) does.
    keeper->enabled(false);
    world.Step(0.5);
    base = Seconds(part);
    world.Step(0.5, 2);
    EXPECT_NEAR(Seconds(part), base, 1e-6);
}

TEST_F(IgnoreTimeScale, AnimatorsAddedLaterRunOnlyOnceCollectedAgain) {
    auto* keeper = effect->AddComponent<AnimatorIgnoreTimeScale>();
    world.Step();
    Engine::Animator* late = AddAnimated("late");
    world.Step(0.5, 2);
    EXPECT_NEAR(Seconds(late), 0.0, 1e-6);
    keeper->ReCollect();
    // The node had no animators when the keeper was added, so the late one is the only one
    // collected.
    EXPECT_EQ(keeper->Collected(), 1u);
    world.Step(0.5);
    const float base = Seconds(late);
    world.Step(0.5, 2);
    EXPECT_NEAR(Seconds(late) - base, 1.0, 1e-3);
}

TEST_F(IgnoreTimeScale, ParticleSystemsAreRestartedOnRealTime) {
    Engine::ParticleSystem* sparks = AddParticles("sparks");
    world.Step(0.5);
    EXPECT_NEAR(sparks->time(), 0.0, 1e-6);  // frozen with the game
    const int starts = sparks->playCount();
    auto* keeper = effect->AddComponent<ParticleSystemIngoreTimeScale>();
    // The restart happens while the component is being added, before any step.
    EXPECT_EQ(sparks->playCount(), starts + 1);  // stopped and started again
    world.Step(0.5, 2);
    // Time counts from the restart: two steps of 0.5 give 1.0, with no frame lost as there is for
    // animators.
    EXPECT_NEAR(sparks->time(), 1.0, 1e-3);

    Engine::ParticleSystem* late = AddParticles("late");
    // Brings the late system onto real time as well; the single step that follows is counted in
    // full, giving 0.5.
    keeper->ReCollect();
    world.Step(0.5);
    EXPECT_NEAR(late->time(), 0.5, 1e-3);

    keeper->MEnable(false);
    // Read after the switch, so the check is about standing still and does not depend on how far
    // the system had run.
    const double held = sparks->time();
    world.Step(0.5, 2);
    EXPECT_NEAR(sparks->time(), held, 1e-6);
}

}  // namespace
