/*
 * Checks what tweens do to their objects and whom they tell about it: replay, chaining, direction
 * changes, easing curves, one-shot value, punch and shake tweens, and removal during play. A test
 * sets up a tween on an object, advances the Runtime by chosen frame times and compares the
 * object's transform or the collected callbacks. Starting a tween applies its first value at once,
 * before any frame, which is why several tests see one more value than they step frames. Tweens
 * made through the Tween helpers remove themselves when done, while those added as components
 * stay, disabled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/IAlphaTarget.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenAlpha.h"
#include "engine/motion/TweenPosition.h"
#include "engine/motion/TweenPunch.h"
#include "engine/motion/TweenRotation.h"
#include "engine/motion/TweenScale.h"
#include "engine/motion/TweenShake.h"
#include "engine/motion/TweenValue.h"

namespace Engine {
namespace {

// The smallest possible alpha target: it lets a test read what TweenAlpha writes without a
// renderer or widget.
class Fade final : public Component, public IAlphaTarget {
    ZEL_COMPONENT(Fade)

public:
    float value = 1;
    float alpha() const override { return value; }
    void alpha(float v) override { value = v; }
};

class Receiver final : public Component {
    ZEL_COMPONENT(Receiver)

public:
    int calls = 0;
    std::vector<float> values;

protected:
    void Awake() override {
        RegisterMessage("OnTweenDone", [this](const MessageArg&) { ++calls; });
        // std::get throws if the message carries anything but a float, so a wrong argument type
        // fails the test loudly.
        RegisterMessage("OnValue", [this](const MessageArg& a) { values.push_back(std::get<float>(a)); });
    }
};

struct TweenBehaviour : ::testing::Test {
    // Members are built in the order they are declared, so the Runtime exists before the object is
    // created. Keep this order.
    Runtime rt;
    SceneObject* o = SceneObject::Create("o");
};

TEST_F(TweenBehaviour, ResetToBeginningReplaysAndEveryFinishIsReported) {
    auto* t = o->AddComponent<TweenScale>();
    t->from = {0, 0, 0};
    t->to = {1, 1, 1};
    t->duration = 0.2f;
    auto* r = o->AddComponent<Receiver>();
    t->eventReceiver = o;
    t->callWhenFinished = "OnTweenDone";
    int finished = 0;
    t->AddOnFinished([&] { ++finished; });
    t->PlayForward();
    // The tween ends on the second of the three frames; the third shows that the finish is not
    // reported again.
    rt.Step(0.1, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(r->calls, 1);
    EXPECT_TRUE(o->localScale() == Vector3::one());

    t->ResetToBeginning();
    // The start value is written by the reset itself, with no frame in between.
    EXPECT_TRUE(o->localScale() == Vector3::zero());
    t->PlayForward();
    rt.Step(0.1);
    EXPECT_NEAR(o->localScale().x, 0.5f, 1e-4);
    rt.Step(0.1, 2);
    EXPECT_EQ(finished, 2);
    // Both routes, the callback list and the named message to eventReceiver, survive a replay and
    // fire once for each run.
    EXPECT_EQ(r->calls, 2);
}

TEST_F(TweenBehaviour, AFinishListCanStartTheNextTween) {
    // A card's pop-in ends by resetting and playing the next card's pop-in.
    SceneObject* next = SceneObject::Create("next");
    auto* a = o->AddComponent<TweenScale>();
    a->from = {0, 0, 0};
    a->duration = 0.3f;
    auto* b = next->AddComponent<TweenScale>();
    b->from = {0, 0, 0};
    b->duration = 0.3f;
    // Without this, b would begin playing by itself on its first frame instead of waiting for a to
    // finish.
    b->enabled(false);
    // Callbacks run in the order they were added: the reset rewinds b before PlayForward starts
    // it.
    a->onFinished.Add(static_cast<UITweener*>(b), &UITweener::ResetToBeginning);
    a->onFinished.Add(static_cast<UITweener*>(b), &UITweener::PlayForward);
    a->PlayForward();
    rt.Step(0.1, 3);
    EXPECT_FALSE(a->enabled());
    EXPECT_TRUE(b->enabled());
    // The frame that finishes a only starts b, which stands at its beginning and then takes its
    // own full three frames.
    EXPECT_NEAR(next->localScale().x, 0, 1e-4);
    rt.Step(0.1, 3);
    EXPECT_FALSE(b->enabled());
    EXPECT_NEAR(next->localScale().x, 1, 1e-4);
}

TEST_F(TweenBehaviour, ToggleTurnsAroundFromWhereItStands) {
    auto* t = o->AddComponent<TweenPosition>();
    t->to = {10, 0, 0};
    t->PlayForward();
    rt.Step(0.1, 4);
    t->Toggle();
    EXPECT_EQ(t->direction(), UITweener::Direction::Reverse);
    rt.Step(0.1, 3);
    // With the default duration of 1 s, four frames lead to x = 4, and three frames back leave 1.
    EXPECT_NEAR(o->localPosition().x, 1, 1e-3);
    rt.Step(0.1, 2);
    EXPECT_FALSE(t->enabled());
    EXPECT_NEAR(o->localPosition().x, 0, 1e-4);
}

TEST_F(TweenBehaviour, WorldSpacePositionIgnoresTheParentOffset) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->localPosition({100, 0, 0});
    o->SetParent(parent, false);
    TweenPosition* t = TweenPosition::Begin(o, 1, {0, 0, 0}, true);
    // Begin takes the start from the present world position: parent offset 100 plus local 0.
    EXPECT_NEAR(t->from.x, 100, 1e-3);
    rt.Step(0.5);
    EXPECT_NEAR(o->position().x, 50, 1e-3);
    // World 50 under a parent at 100 is local 50 - 100 = -50.
    EXPECT_NEAR(o->localPosition().x, -50, 1e-3);
    rt.Step(0.5);
    EXPECT_NEAR(o->position().x, 0, 1e-3);
}

// With a duration of zero the end value is applied inside Begin; no frame is stepped before the
// check.
TEST_F(TweenBehaviour, BeginWithNoDurationJumpsToTheEnd) {
    TweenScale* t = TweenScale::Begin(o, 0, {2, 2, 2});
    EXPECT_TRUE(o->localScale() == Vector3(2, 2, 2));
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(TweenScale::Begin(o, 1, {3, 3, 3}), t) << "Begin reuses the object's tween";
}

TEST_F(TweenBehaviour, RotationInterpolatesEachAngleSoAFullTurnTurns) {
    auto* t = o->AddComponent<TweenRotation>();
    t->from = {0, 0, 0};
    t->to = {0, 0, -360};
    t->PlayForward();
    rt.Step(0.5);
    // Halfway is -180 degrees, which reads as 180; three quarters is -270, which reads as 90.
    // Blending the two orientations would not move at all, since 0 and -360 are the same rotation.
    EXPECT_NEAR(o->localEulerAngles().z, 180, 1e-2);
    rt.Step(0.25);
    EXPECT_NEAR(o->localEulerAngles().z, 90, 1e-2);
}

TEST_F(TweenBehaviour, AlphaActsThroughTheTargetInterface) {
    auto* fade = o->AddComponent<Fade>();
    TweenAlpha* t = TweenAlpha::Begin(o, 0.4f, 0);
    // The start value comes from the target's present alpha.
    EXPECT_FLOAT_EQ(t->from, 1);
    rt.Step(0.1);
    // A quarter of the 0.4 s has passed: 1 - 0.25 = 0.75.
    EXPECT_NEAR(fade->value, 0.75f, 1e-4);
    rt.Step(0.3);
    EXPECT_NEAR(fade->value, 0, 1e-4);

    // Without a target it only keeps the value; a setter takes the place of a target.
    SceneObject* bare = SceneObject::Create("bare");
    std::vector<float> seen;
    auto* s = bare->AddComponent<TweenAlpha>();
    s->from = 0;
    s->to = 1;
    s->onSetAlpha = [&](float a) { seen.push_back(a); };
    s->PlayForward();
    rt.Step(0.5, 2);
    // Three values from two frames: 0 when play starts, then 0.5 and 1.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[1], 0.5f, 1e-4);
    EXPECT_NEAR(s->value(), 1, 1e-4);
}

TEST_F(TweenBehaviour, MethodAndCurveShapeTheFactor) {
    auto* t = o->AddComponent<TweenPosition>();
    t->to = {1, 0, 0};
    t->method = UITweener::Method::EaseIn;
    // Sample applies a given factor directly, so the shapes are checked without any clock. Because
    // the tween runs from 0 to 1, x is the shaped factor itself.
    t->Sample(0.5f, false);
    EXPECT_LT(o->localPosition().x, 0.5f);
    t->method = UITweener::Method::EaseOut;
    t->Sample(0.5f, false);
    EXPECT_GT(o->localPosition().x, 0.5f);
    t->method = UITweener::Method::EaseInOut;
    t->Sample(0.5f, false);
    EXPECT_NEAR(o->localPosition().x, 0.5f, 1e-5);
    // A key-framed curve: up to 1.2 at the middle, back to 1 at the end (a pop).
    t->method = UITweener::Method::Linear;
    t->animationCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    t->Sample(0.5f, false);
    // The position overshoots its end value: the curve's result is not clamped to 1.
    EXPECT_NEAR(o->localPosition().x, 1.2f, 1e-5);
    t->Sample(1, true);
    EXPECT_NEAR(o->localPosition().x, 1, 1e-5);
}

TEST(AnimationCurveEval, KeysTangentsAndClamping) {
    AnimationCurve line = AnimationCurve::Linear(0, 2, 2, 6);
    // The slope is (6 - 2) / 2 = 2, so half a second adds 1 to the start value of 2. Times outside
    // the keys give the nearest end value.
    EXPECT_NEAR(line.Evaluate(0.5f), 3, 1e-5);
    EXPECT_NEAR(line.Evaluate(-1), 2, 1e-6);
    EXPECT_NEAR(line.Evaluate(5), 6, 1e-6);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    AnimationCurve stepped({{0, 1, 0, INFINITY}, {1, 5, INFINITY, 0}});
    // Infinite tangents make a step: the first key's value holds until the next key is reached.
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.9f), 1);
    AnimationCurve empty;
    EXPECT_FLOAT_EQ(empty.Evaluate(3), 0);
    AnimationCurve built;
    built.AddKey(1, 10);
    built.AddKey(0, 0);
    // Keys are kept in order of time, even when the later one is added first.
    EXPECT_FLOAT_EQ(built.keys().front().time, 0);
    EXPECT_NEAR(built.Evaluate(0.5f), 5, 1e-5);
}

TEST_F(TweenBehaviour, AValueTweenReportsEveryStepAndRemovesItself) {
    std::vector<float> values;
    auto* r = o->AddComponent<Receiver>();
    TweenValue* t = Tween::Value(o, 1, 0, 1, [&](float v) { values.push_back(v); });
    t->updateReceiver = o;
    t->callWhenUpdated = "OnValue";
    rt.Step(0.25, 4);
    // One value at the start and one for each of the four frames: 1, 0.75, 0.5, 0.25, 0.
    ASSERT_EQ(values.size(), 5u);
    EXPECT_FLOAT_EQ(values.front(), 1);
    EXPECT_NEAR(values[2], 0.5f, 1e-5);
    EXPECT_NEAR(values.back(), 0, 1e-5);
    // The receiver gets four, not five, because it was set after Value had already reported the
    // start.
    EXPECT_EQ(r->values.size(), 4u);
    EXPECT_EQ(o->GetComponent<TweenValue>(), nullptr)
        << "a one-shot tween is removed at the end of its frame";
}

TEST_F(TweenBehaviour, AValueTweenOnRealTimeRunsWhileTheGameIsFrozen) {
    Time::timeScale(0);
    float last = -1;
    Tween::Value(
        o, 0, 1, 0.5f, [&](float v) { last = v; }, true, 0.3f);
    // Two frames reach 0.2 s, still inside the 0.3 s delay. Six more bring the total to 0.8 s,
    // which is the delay plus the 0.5 s duration.
    rt.Step(0.1, 2);
    EXPECT_FLOAT_EQ(last, -1) << "nothing before the delay";
    rt.Step(0.1, 6);
    EXPECT_NEAR(last, 1, 1e-5);
    float scaled = -1;
    Tween::Value(o, 0, 1, 0.5f, [&](float v) { scaled = v; });
    rt.Step(0.1, 10);
    // The start value is reported at once and then held, since no game time passes; that is why
    // this is 0 and not -1.
    EXPECT_FLOAT_EQ(scaled, 0);
}

TEST_F(TweenBehaviour, APunchSwingsOutAndComesBackToRest) {
    o->localScale(Vector3::one());
    TweenPunch* p = Tween::PunchScale(o, {0.6f, 0.6f, 0}, 1);
    float peak = 0;
    for (int i = 0; i < 9; ++i) {
        rt.Step(0.05);
        peak = std::max(peak, o->localScale().x - 1);
        // The punch has no z amount, so this axis has to stay at rest throughout.
        EXPECT_FLOAT_EQ(o->localScale().z, 1);
    }
    EXPECT_GT(peak, 0.4f);
    EXPECT_LE(peak, 0.6f);
    EXPECT_TRUE(p->enabled());
    // Nine frames made 0.45 s; twelve more pass the 1 s end, where the exact rest scale is
    // restored and the tween removed.
    rt.Step(0.05, 12);
    EXPECT_TRUE(o->localScale() == Vector3::one());
    EXPECT_EQ(o->GetComponent<TweenPunch>(), nullptr);

    Tween::PunchRotation(o, {0, 0, 160}, 0.3f);
    rt.Step(0.05, 2);
    EXPECT_NE(o->localEulerAngles().z, 0);
    rt.Step(0.05, 5);
    // Comparing rotations by the angle between them avoids a mismatch between 0 and 360 degrees.
    EXPECT_NEAR(Quaternion::Angle(o->localRotation(), Quaternion::identity()), 0, 1e-2);
}

TEST_F(TweenBehaviour, AShakeStaysWithinItsAmplitudeAndRecordsItsOffsets) {
    o->localPosition({1, 2, 3});
    int done = 0;
    TweenShake* s = Tween::ShakePosition(o, {0.6f, 0.6f, 0.6f}, 0.5f, true);
    s->AddOnFinished([&] { ++done; });
    // The shake was started on real time, so it has to run its 0.5 s while game time is stopped.
    Time::timeScale(0);
    rt.Step(0.05, 11);
    EXPECT_EQ(done, 1);
    ASSERT_GE(s->offsets().size(), 10u);
    bool moved = false;
    for (Vector3 off : s->offsets()) {
        EXPECT_LE(std::fabs(off.x), 0.6f);
        EXPECT_LE(std::fabs(off.y), 0.6f);
        // A squared length above 0.01 means an offset longer than 0.1, enough to show a real
        // movement.
        moved = moved || off.sqrMagnitude() > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(s->offsets().back() == Vector3::zero());
    // The last offset is zero, so the object ends exactly where it began.
    EXPECT_TRUE(o->localPosition() == Vector3(1, 2, 3));
}

TEST_F(TweenBehaviour, StopEndsEveryTweenOnTheObject) {
    auto* layout = o->AddComponent<TweenPosition>();
    layout->to = {10, 0, 0};
    layout->PlayForward();
    int values = 0;
    Tween::Value(o, 0, 1, 1, [&](float) { ++values; });
    Tween::PunchScale(o, {1, 1, 1}, 1);
    rt.Step(0.1);
    int before = values;
    // The count covers the position, value and punch tweens, whichever way they were made.
    EXPECT_EQ(Tween::Stop(o), 3);
    rt.Step(0.1, 3);
    EXPECT_EQ(values, before);
    EXPECT_FALSE(layout->enabled());
    EXPECT_NE(o->GetComponent<TweenPosition>(), nullptr) << "layout tweens stay, disabled";
    EXPECT_EQ(o->GetComponent<TweenValue>(), nullptr);
    EXPECT_EQ(o->GetComponent<TweenPunch>(), nullptr);
    EXPECT_EQ(Tween::Remove<TweenPosition>(o), 1);
    EXPECT_EQ(o->GetComponent<TweenPosition>(), nullptr);
}

TEST_F(TweenBehaviour, DestroyingTheObjectMidTweenIsSafe) {
    int finished = 0;
    TweenValue* t = Tween::Value(o, 0, 1, 1, nullptr);
    t->AddOnFinished([&] { ++finished; });
    rt.Step(0.1);
    SceneObject::Destroy(o);
    // Two seconds go by, twice the tween's duration, so a finish that still ran after the
    // destruction would be counted.
    rt.Step(0.1, 20);
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenBehaviour, AFinishCallbackMayDestroyTheTweensObject) {
    TweenScale* t = TweenScale::Begin(o, 0.2f, {2, 2, 2});
    // The callback destroys the very tween that is calling it, so code that runs after the
    // callbacks must not count on the tween or its object.
    t->AddOnFinished([this] { SceneObject::DestroyImmediate(o); });
    rt.Step(0.1, 3);
    EXPECT_TRUE(SceneObject::Roots().empty());
}

TEST_F(TweenBehaviour, AClonedTweenRunsOnItsOwnClock) {
    auto* t = o->AddComponent<TweenPosition>();
    t->to = {10, 0, 0};
    t->PlayForward();
    rt.Step(0.1, 5);
    SceneObject* copy = SceneObject::Instantiate(o);
    auto* ct = copy->GetComponent<TweenPosition>();
    ASSERT_NE(ct, nullptr);
    EXPECT_NEAR(ct->tweenFactor(), 0.5f, 1e-4);
    rt.Step(0.1);  // the copy starts its clock at its first frame
    rt.Step(0.1, 2);
    // The original moves on all three frames, 5 to 8. The copy spends its first frame starting its
    // clock and moves on two, 5 to 7.
    EXPECT_NEAR(o->localPosition().x, 8, 1e-3);
    EXPECT_NEAR(copy->localPosition().x, 7, 1e-3);
}

}  // namespace
}  // namespace Engine
