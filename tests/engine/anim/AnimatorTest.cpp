/*
 * Steps a runtime by fixed frames and checks which animation state plays, how far it is and on
 * which frame its events arrive. A shared fixture sets the content root and the loaders, then
 * builds a model and adds a component that records each event it hears. Speed, loops, parameters,
 * clock modes and reactivation are tested on that model. The remaining tests parse controller text
 * and build models from their descriptors without the fixture. Expected times follow from frame
 * length times speed, so a changed fixture clip changes the numbers here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ModelLoader.h"
#include "engine/effects/Renderer.h"
#include "engine/motion/MotionComponents.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourcePaths.h"

namespace Engine {
namespace {

// One event as received. frame is the runtime's frame count at delivery, and arg is -1 when the
// event carries no integer.
struct Fired {
    std::string name;
    int arg;
    int64_t frame;
};

// Stands for the component that a model's clips call by name.
class EventLog final : public Component {
    ZEL_COMPONENT(EventLog)

public:
    std::vector<Fired> fired;
    // State to play from inside the OnHit handler; when empty, the handler only records.
    std::string playOnHit;

protected:
    void Awake() override {
        for (const char* n : {"OnHit", "OnAttackEnd", "OnStep"}) {
            std::string name = n;
            // The handler outlives the loop, so it keeps its own copy of the name.
            RegisterMessage(name, [this, name](const MessageArg& a) {
                // The event is recorded before any state change, so the hit that causes the change
                // is in the list too.
                fired.push_back(
                    {name, std::holds_alternative<int>(a) ? std::get<int>(a) : -1, Time::frameCount()});
                if (name == "OnHit" && !playOnHit.empty())
                    GetComponent<Animator>()->Play(playOnHit);
            });
        }
    }
};

struct AnimatorFixture : ::testing::Test {
    Runtime rt;
    // These pointers do not own their objects, which belong to the scene and are built again for
    // each test.
    SceneObject* model = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;

    void SetUp() override {
        // The content root and the loaders have to be in place before the model is instantiated,
        // or its descriptor would not be found.
        Resources::Get().contentRoot(ZEL_FIXTURES);
        InstallMotionLoaders();
        model = ModelLoader::Instantiate("models/hero_test");
        animator = model->GetComponent<Animator>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use animator
        // without checking it again.
        ASSERT_NE(animator, nullptr);
        log = model->AddComponent<EventLog>();
    }
};

// attack1 is 2 s long with OnHit(1) at 0.5 s, OnHit(2) at 1.5 s and OnAttackEnd at 2 s; frames of 0.1 s.
struct SpeedCase {
    const char* name;
    // Each speed holds until the next entry. An empty list leaves the speed at its default.
    std::vector<std::pair<int, float>> speedFromFrame;  // (first frame, speed)
    // Frames on which the three events are expected, counted from 1.
    int hit1, hit2, end;
};

class AnimationEvents : public AnimatorFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimationEvents, FireAtTheirClipTimes) {
    const SpeedCase& c = GetParam();
    animator->Play("attack1");
    for (int frame = 1; frame <= 60; ++frame) {
        for (auto [from, speed] : c.speedFromFrame)
            if (frame == from)
                animator->speed = speed;
        // The speed is set before the step, so it already applies to the frame it is listed for.
        rt.Step(0.1);
    }
    // Sixty frames go well past the latest expected end, 46, so an event that fired twice would be
    // counted here.
    ASSERT_EQ(log->fired.size(), 3u) << c.name;
    EXPECT_EQ(log->fired[0].name, "OnHit");
    EXPECT_EQ(log->fired[0].arg, 1);
    EXPECT_EQ(log->fired[0].frame, c.hit1) << c.name;
    EXPECT_EQ(log->fired[1].arg, 2);
    EXPECT_EQ(log->fired[1].frame, c.hit2) << c.name;
    EXPECT_EQ(log->fired[2].name, "OnAttackEnd");
    EXPECT_EQ(log->fired[2].frame, c.end) << c.name;
    EXPECT_EQ(animator->currentStateName(), "idle") << "attack1 goes on to idle";
}

INSTANTIATE_TEST_SUITE_P(Table, AnimationEvents,
                         ::testing::Values(SpeedCase{"speed_1", {}, 5, 15, 20},
                                           SpeedCase{"speed_2", {{1, 2.0f}}, 3, 8, 10},
                                           SpeedCase{"paused_then_half", {{5, 0.0f}, {15, 0.5f}}, 16, 36, 46},
                                           SpeedCase{"faster_mid_clip", {{4, 2.5f}}, 4, 8, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorFixture, SpeedZeroHoldsTheClip) {
    animator->Play("attack1");
    rt.Step(0.1, 3);
    animator->speed = 0;
    rt.Step(0.1, 50);
    EXPECT_TRUE(log->fired.empty());
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("attack1"));
    // Three frames cover 0.3 s of a 2 s clip, which is 0.15. The fifty frames at speed 0 add
    // nothing.
    EXPECT_NEAR(info.normalizedTime, 0.15f, 1e-4);
    EXPECT_FLOAT_EQ(info.length, 2);
    EXPECT_FALSE(info.loop);
}

TEST_F(AnimatorFixture, ALoopingClipFiresEachTime) {
    animator->Play("run");
    rt.Step(0.1, 20);
    ASSERT_EQ(log->fired.size(), 3u);
    EXPECT_EQ(log->fired[0].frame, 4);
    EXPECT_EQ(log->fired[1].frame, 12);
    EXPECT_EQ(log->fired[2].frame, 20);
    // The normalised time counts whole passes as well: 2 s of a 0.8 s clip is 2.5. OnStep lies 0.4
    // s into each pass, hence frames 4, 12 and 20.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.5f, 1e-4);
    // One long frame fires every pass it covers.
    rt.Step(1.6);
    // The long frame runs from 2.0 to 3.6 s and covers the events at 2.8 and 3.6 s. The one at 2.0
    // s has already fired and does not repeat.
    EXPECT_EQ(log->fired.size(), 5u);
}

// A looping clip whose events nobody receives says so once for each object and state, not on every cycle.
TEST_F(AnimatorFixture, AMissingReceiverIsLoggedOncePerObjectAndState) {
    ZelTest::LogCapture capture;
    // This model gets no EventLog, so its events find no receiver.
    SceneObject* other = ModelLoader::Instantiate("models/hero_test");
    Animator* quiet = other->GetComponent<Animator>();
    ASSERT_NE(quiet, nullptr);
    quiet->Play("run");
    rt.Step(0.1, 40);  // five passes of the clip's OnStep
    EXPECT_EQ(capture.Count("animation event \"OnStep\" of state \"run\" has no receiver on"), 1u);
    quiet->Play("attack1");
    // The 2.5 s cover both OnHit events of attack1, yet the message appears once. The earlier
    // message for run does not silence the new state.
    rt.Step(0.1, 25);
    EXPECT_EQ(capture.Count("animation event \"OnHit\" of state \"attack1\" has no receiver"), 1u);
    // Another object without the receiver says it for itself.
    SceneObject* third = ModelLoader::Instantiate("models/hero_test");
    third->GetComponent<Animator>()->Play("run");
    rt.Step(0.1, 40);
    EXPECT_EQ(capture.Count("animation event \"OnStep\" of state \"run\" has no receiver on"), 2u);
    // The object with the receiver heard nothing of theirs.
    EXPECT_TRUE(log->fired.empty());
}

TEST_F(AnimatorFixture, AOneWayClipWithoutNextHoldsAtItsEnd) {
    animator->Play("win");
    // The clip lasts 1.5 s, so it is unfinished after 14 frames and finished after 15.
    rt.Step(0.1, 14);
    EXPECT_FALSE(animator->IsCurrentStateFinished());
    rt.Step(0.1);
    EXPECT_TRUE(animator->IsCurrentStateFinished());
    rt.Step(0.1, 10);
    EXPECT_EQ(animator->currentStateName(), "win");
    // The state holds but its time runs on: 25 frames give about 1.67. Code that waits for the end
    // should not compare with exactly 1.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1);
}

TEST_F(AnimatorFixture, PlayFromANormalisedTimeSkipsEarlierEvents) {
    // Starting at 0.5 of a 2 s clip means 1 s, past OnHit(1). OnHit(2) at 1.5 s then comes five
    // frames later.
    animator->CrossFade("attack1", 0.2f, 0.5f);
    EXPECT_FLOAT_EQ(animator->lastCrossFadeDuration(), 0.2f);
    rt.Step(0.1, 6);
    ASSERT_EQ(log->fired.size(), 1u);
    EXPECT_EQ(log->fired[0].arg, 2);
    EXPECT_EQ(log->fired[0].frame, 5);
}

TEST_F(AnimatorFixture, AHandlerThatChangesStateStopsTheOldClipsEvents) {
    log->playOnHit = "win";
    animator->Play("attack1");
    rt.Step(2.0);  // one frame covers all three events of attack1
    // The first OnHit switches to win during delivery, so OnHit(2) and OnAttackEnd of the same
    // frame must be dropped. Otherwise a state already left would still act.
    ASSERT_EQ(log->fired.size(), 1u);
    EXPECT_EQ(animator->currentStateName(), "win");
}

TEST_F(AnimatorFixture, ParametersLeadToTheirStates) {
    EXPECT_EQ(animator->currentStateName(), "idle");
    animator->SetInteger("stat", 1);
    EXPECT_EQ(animator->currentStateName(), "attack1");
    rt.Step(0.1, 3);
    animator->SetInteger("stat", 1);  // unchanged: no restart
    // Had the same value restarted the clip, the time would be 0 instead of the 0.3 s already
    // played.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.15f, 1e-4);
    animator->SetInteger("stat", 2);
    EXPECT_EQ(animator->currentStateName(), "win");
    animator->SetInteger("stat", 7);  // leads nowhere
    EXPECT_EQ(animator->currentStateName(), "win");
    // The value is stored even when no state belongs to it.
    EXPECT_EQ(animator->GetInteger("stat"), 7);

    EXPECT_TRUE(animator->GetBool("is_my_side"));
    animator->SetBool("is_my_side", false);
    EXPECT_EQ(animator->currentStateName(), "run");

    animator->SetTrigger("playTrigger");
    EXPECT_EQ(animator->currentStateName(), "win");
    rt.Step(0.1, 2);
    animator->SetTrigger("playTrigger");  // a trigger always restarts its state
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0, 1e-6);

    // An unknown parameter, a value of the wrong type and an unknown state are all ignored and
    // leave both the state and the stored values as they were.
    animator->SetInteger("missing", 1);
    animator->SetBool("stat", true);  // wrong type
    animator->Play("no_such_state");
    EXPECT_EQ(animator->currentStateName(), "win");
    EXPECT_EQ(animator->GetInteger("stat"), 7);
}

TEST_F(AnimatorFixture, UnscaledModeRunsWhileTheGameIsFrozen) {
    Time::timeScale(0);
    animator->Play("attack1");
    rt.Step(0.1, 10);
    // At time scale 0 the default mode gets no time, so a whole second of frames reaches no event.
    EXPECT_TRUE(log->fired.empty());
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    // Playing again after the mode change starts the clip from 0 on the new clock, and five frames
    // then reach OnHit(1) at 0.5 s.
    animator->Play("attack1");
    rt.Step(0.1, 5);
    ASSERT_EQ(log->fired.size(), 1u);
}

TEST_F(AnimatorFixture, ReactivationRestartsInTheDefaultState) {
    animator->SetInteger("stat", 2);
    rt.Step(0.1, 3);
    // Switching the object off and on resets the parameters along with the state, so the owner has
    // to set them again.
    model->SetActive(false);
    rt.Step(0.1);
    model->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_EQ(animator->GetInteger("stat"), 0);
    animator->enabled(false);
    // The call is dropped and not kept for later, as the state is still the default one after
    // enabling.
    animator->Play("win");  // ignored while disabled
    animator->enabled(true);
    EXPECT_EQ(animator->currentStateName(), "idle");
}

TEST(AnimatorWithoutController, EveryCallIsHarmless) {
    Runtime rt;
    SceneObject* o = SceneObject::Create("o");
    auto* a = o->AddComponent<Animator>();
    a->Play("win");
    a->SetTrigger("x");
    a->SetInteger("stat", 3);
    rt.Step(0.1, 3);
    EXPECT_EQ(a->currentStateName(), "");
    EXPECT_EQ(a->GetInteger("stat"), 0);
    // With no state the name reads as empty, but IsName does not match an empty string, so having
    // no state cannot be mistaken for a state.
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo().IsName(""));
}

TEST(AnimatorControllerParse, RefusesWhatCannotPlayAndMendsTheRest) {
    Runtime rt;
    // Broken text, a root that is not an object and an empty state list leave nothing to play, so
    // each gives null.
    EXPECT_EQ(AnimatorController::Parse("{not json", "t"), nullptr);
    EXPECT_EQ(AnimatorController::Parse("[]", "t"), nullptr);
    EXPECT_EQ(AnimatorController::Parse(R"({"states": []})", "t"), nullptr);
    auto c = AnimatorController::Parse(R"({"default": "nope", "states": [
        {"name": "a", "length": -3, "next": "ghost", "events": [{"time": 9, "function": "F"}, {"time": 0.1}]},
        {"name": "a", "length": 5},
        {"length": 1},
        {"name": "b", "length": "long", "loop": 1}],
        "parameters": [{"name": "p", "type": "int", "states": {"x": "a", "1": "ghost", "2": "b"}},
                       {"name": "q", "type": "float"}]})",
                                       "t");
    ASSERT_NE(c, nullptr);
    // The second state named a and the one without a name are dropped, which leaves a and b.
    ASSERT_EQ(c->states.size(), 2u);
    // The default names no state here, so the first one takes its place.
    EXPECT_EQ(c->defaultState, "a");
    EXPECT_FLOAT_EQ(c->states[0].length, 1) << "a bad length falls back to 1 s";
    // A next state that does not exist is cleared, so the clip holds at its end instead of leading
    // nowhere.
    EXPECT_EQ(c->states[0].next, "");
    // The event without a function is dropped. The other moves from 9 s to 1 s, the end by the
    // mended length and not by the -3 in the text.
    ASSERT_EQ(c->states[0].events.size(), 1u);
    EXPECT_FLOAT_EQ(c->states[0].events[0].time, 1) << "an event past the end moves to the end";
    // A loop value of 1 is a number and not a boolean, so it does not count as true.
    EXPECT_FALSE(c->states[1].loop);
    ASSERT_EQ(c->parameters.size(), 1u);
    // The key x is no integer and 1 leads to an unknown state, so only 2 is left. The float
    // parameter was dropped as a whole.
    ASSERT_EQ(c->parameters[0].states.size(), 1u);
    EXPECT_EQ(*c->parameters[0].StateFor(2), "b");
}

TEST(ModelDescriptor, BuildsAttachmentsRenderersAndAnimator) {
    Runtime rt;
    Resources::Get().contentRoot(ZEL_FIXTURES);
    InstallMotionLoaders();
    SceneObject* parent = SceneObject::Create("holder");
    parent->localPosition({10, 0, 0});
    SceneObject* m = ModelLoader::Instantiate("models/hero_test", parent);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name(), "hero_test");
    EXPECT_EQ(m->parent(), parent);
    // FindDeep reaches objects at any depth, which is needed here because the head hangs below
    // Bip01 and not directly below the model.
    SceneObject* head = m->FindDeep("dummy_head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->parent()->name(), "Bip01");
    // This is a world position, so it includes the holder's 10 on x and shows that the model was
    // placed under its parent.
    EXPECT_TRUE(head->position() == Vector3(10, 2.2f, 0));
    SceneObject* weapon = m->FindDeep("dummy_weapon");
    ASSERT_NE(weapon, nullptr);
    EXPECT_NEAR(weapon->localEulerAngles().y, 90, 1e-3);
    auto* body = m->Find("body") ? m->Find("body")->GetComponent<Renderer>() : nullptr;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->kind, Renderer::Kind::SkinnedMesh);
    ASSERT_NE(body->sharedMaterial(), nullptr);
    EXPECT_EQ(body->sharedMaterial()->shader, "Zel/Character");
    auto* a = m->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->currentStateName(), "idle");

    // Each instantiation is a model of its own.
    SceneObject* again = ModelLoader::Instantiate("models/hero_test");
    // A shared model would let one character's state changes show on another.
    EXPECT_NE(again, m);
    EXPECT_NE(again->GetComponent<Animator>(), a);
}

TEST(ModelDescriptor, AMissingOrBadModelGivesTheCube) {
    Runtime rt;
    Resources::Get().contentRoot(ZEL_FIXTURES);
    InstallMotionLoaders();
    // Each of these paths gives a cube with a renderer and a collider instead of null, so callers
    // still get an object that can be seen and hit.
    for (const char* path : {"models/no_such_model", "models/broken", "models/hero_test_idle", "../secret"}) {
        SceneObject* m = ModelLoader::Instantiate(path);
        ASSERT_NE(m, nullptr) << path;
        EXPECT_EQ(m->name(), "Cube") << path;
        EXPECT_NE(m->GetComponent<Renderer>(), nullptr) << path;
        EXPECT_NE(m->GetComponent<BoxCollider>(), nullptr) << path;
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST_F(AnimatorFixture, SwitchingClocksCountsNoGap) {
    // Scaled time lags real time by 5 s here; a switch must not jump the clip by that.
    Time::timeScale(0);
    // Fifty frozen frames take real time to 5 s while scaled time stays at 0.
    rt.Step(0.1, 50);
    Time::timeScale(1);
    animator->Play("attack1");
    rt.Step(0.1, 2);
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    rt.Step(0.1, 2);
    // Four frames run after Play but only 0.3 s counts: two scaled frames, then one of the two
    // unscaled ones. The frame that meets the new clock adds no time, which keeps the 5 s gap out
    // of the clip.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.15f, 1e-4);
    EXPECT_TRUE(log->fired.empty());
}

}  // namespace
}  // namespace Engine
