/*
 * Pins down how tweens follow the frame clock: play styles, direction, time scale, real time and
 * delay. A table drives one parameterised test, which steps a position tween frame by frame, reads
 * x at the listed frames and notes when the finish is reported. The separate tests cover the
 * moments when a tween has to start its clock afresh or settle a very long frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/motion/TweenPosition.h"

namespace Engine {
namespace {

// One tween, 0 -> 10 on x over 1 s, stepped in frames of 0.1 s; x read after the listed frames.
struct TimingCase {
    const char* name;
    UITweener::Style style;
    // False plays backwards from the end, so x starts at 10.
    bool forward;
    float timeScale;
    bool ignoreTimeScale;
    float delay;
    // Pairs of frame number and expected x. They must be in rising order of frame, since the test
    // can only step forward, and there must be at least one.
    std::vector<std::pair<int, float>> xAfterFrame;
    int finishedAtFrame;  // -1: never within the frames checked
};

class TweenTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(TweenTiming, FollowsTheFrameClock) {
    const TimingCase& c = GetParam();
    Runtime rt;
    SceneObject* o = SceneObject::Create("o");
    // This lies outside the tween's range of 0 to 10, so a value left untouched during a delay can
    // be told from one set to the start.
    o->localPosition({-1, 0, 0});
    auto* t = o->AddComponent<TweenPosition>();
    t->from = {0, 0, 0};
    t->to = {10, 0, 0};
    t->duration = 1;
    t->delay = c.delay;
    t->style = c.style;
    t->ignoreTimeScale = c.ignoreTimeScale;
    int finishes = 0, finishedAt = -1, frame = 0;
    // The finish callback reads the frame counter, so the loops below raise it before each Step.
    t->SetOnFinished([&] {
        ++finishes;
        finishedAt = frame;
    });
    Time::timeScale(c.timeScale);
    if (c.forward) {
        t->PlayForward();
    } else {
        // A reverse play starts from the present factor, so it has to be put at the end first.
        t->tweenFactor(1);
        t->PlayReverse();
    }
    int last = c.xAfterFrame.back().first;
    for (auto [at, x] : c.xAfterFrame) {
        while (frame < at) {
            ++frame;
            rt.Step(0.1);
        }
        EXPECT_NEAR(o->localPosition().x, x, 1e-3) << c.name << " after frame " << at;
    }
    // Three frames beyond the last point of interest would reveal a second finish or an unexpected
    // one. A finishedAtFrame of -1 loses to the last listed frame here.
    while (frame < std::max(last, c.finishedAtFrame) + 3) {
        ++frame;
        rt.Step(0.1);
    }
    if (c.finishedAtFrame < 0) {
        EXPECT_EQ(finishes, 0) << c.name;
        EXPECT_TRUE(t->enabled()) << c.name;
    } else {
        EXPECT_EQ(finishes, 1) << c.name;
        EXPECT_EQ(finishedAt, c.finishedAtFrame) << c.name;
        EXPECT_FALSE(t->enabled()) << c.name;
    }
}

using S = UITweener::Style;
// Each frame adds 0.1 s times the scale. Ping-pong at frame 13 has gone 1.3 ways, so x is 10 - 3 =
// 7; at frame 33 it is 0.3 into the fourth way, again 7. Loop at frame 13 is 0.3 into its second
// round, so 3. A 0.3 s delay gives x = 2 at frame 5 and the end at frame 13. With scale 2 a 0.4 s
// delay takes two frames and the end comes at 1.4 / 0.2 = frame 7.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenTiming,
    ::testing::Values(
        TimingCase{
            "forward", S::Once, true, 1, false, 0, {{0, 0}, {1, 1}, {5, 5}, {9, 9}, {10, 10}, {12, 10}}, 10},
        TimingCase{"reverse", S::Once, false, 1, false, 0, {{0, 10}, {3, 7}, {9, 1}, {10, 0}, {11, 0}}, 10},
        TimingCase{"ping-pong",
                   S::PingPong,
                   true,
                   1,
                   false,
                   0,
                   {{5, 5}, {13, 7}, {15, 5}, {23, 3}, {27, 7}, {33, 7}},
                   -1},
        TimingCase{"loop", S::Loop, true, 1, false, 0, {{5, 5}, {13, 3}, {27, 7}}, -1},
        TimingCase{"scale 0 holds a scaled tween", S::Once, true, 0, false, 0, {{5, 0}, {20, 0}}, -1},
        TimingCase{"scale 2 runs twice as fast", S::Once, true, 2, false, 0, {{1, 2}, {3, 6}, {5, 10}}, 5},
        TimingCase{"real time under scale 0", S::Once, true, 0, true, 0, {{4, 4}, {10, 10}}, 10},
        TimingCase{"real time under scale 2", S::Once, true, 2, true, 0, {{5, 5}, {10, 10}}, 10},
        TimingCase{
            "delay leaves the value alone", S::Once, true, 1, false, 0.3f, {{2, -1}, {5, 2}, {13, 10}}, 13},
        TimingCase{"delay on scaled time under scale 2",
                   S::Once,
                   true,
                   2,
                   false,
                   0.4f,
                   {{1, -1}, {4, 4}, {7, 10}},
                   7}),
    [](const ::testing::TestParamInfo<TimingCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "ping-pong"
        // becomes "ping_pong". Names must stay distinct after the replacement. The cast is needed
        // because isalnum is undefined for negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(TweenTimingRules, ATweenEnabledByDataStartsWithItsFirstFrame) {
    Runtime rt;
    SceneObject* o = SceneObject::Create("o");
    auto* t = o->AddComponent<TweenPosition>();
    t->to = {10, 0, 0};
    t->ignoreTimeScale = false;
    rt.Step(0.1);  // Start, then the first sample at factor 0
    EXPECT_NEAR(o->localPosition().x, 0, 1e-4);
    rt.Step(0.1, 5);
    EXPECT_NEAR(o->localPosition().x, 5, 1e-3);
    rt.Step(0.1, 4);
    // Ten frames have run, but the first only set the start, so the factor is 0.9 and the eleventh
    // frame finishes it.
    EXPECT_TRUE(t->enabled());
    rt.Step(0.1);
    EXPECT_FALSE(t->enabled());
    EXPECT_NEAR(o->localPosition().x, 10, 1e-4);
}

TEST(TweenTimingRules, AnInactiveObjectHoldsItsTween) {
    Runtime rt;
    SceneObject* o = SceneObject::Create("o");
    auto* t = o->AddComponent<TweenPosition>();
    t->to = {10, 0, 0};
    t->ignoreTimeScale = false;
    t->PlayForward();
    rt.Step(0.1, 3);
    o->SetActive(false);
    rt.Step(0.1, 20);
    EXPECT_NEAR(o->localPosition().x, 3, 1e-3);
    o->SetActive(true);  // the clock restarts from where the factor stood
    rt.Step(0.1);
    rt.Step(0.1, 2);
    // The frame after showing adds nothing and the next two add 1 each: 3 + 2 = 5. The 2 s spent
    // hidden are not made up.
    EXPECT_NEAR(o->localPosition().x, 5, 1e-3);
}

TEST(TweenTimingRules, ALongFrameSettlesPingPongOnTheRightSide) {
    Runtime rt;
    SceneObject* o = SceneObject::Create("o");
    auto* t = o->AddComponent<TweenPosition>();
    t->to = {10, 0, 0};
    t->style = UITweener::Style::PingPong;
    t->ignoreTimeScale = false;
    t->PlayForward();
    rt.Step(3.25);  // 3.25 ways: forward, back, forward, then a quarter back
    // Reflecting the factor only once would leave it out of range, at 2 - 3.25 = -1.25, so the
    // whole ways must be taken off first.
    EXPECT_NEAR(o->localPosition().x, 7.5, 1e-3);
    EXPECT_EQ(t->direction(), UITweener::Direction::Reverse);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(TweenTimingRules, SwitchingToRealTimeMidWayCountsNoGap) {
    Runtime rt;
    Time::timeScale(0);
    rt.Step(0.1, 50);  // real time is now 5 s ahead of game time
    Time::timeScale(1);
    SceneObject* o = SceneObject::Create("o");
    auto* t = o->AddComponent<TweenPosition>();
    t->to = {10, 0, 0};
    t->ignoreTimeScale = false;
    t->PlayForward();
    rt.Step(0.1, 3);
    // The two clocks are 5 s apart. Measuring the first real-time frame against the last game time
    // would finish this 1 s tween at once, so x stays at 3 for that frame and then moves to 4.
    t->ignoreTimeScale = true;
    rt.Step(0.1, 2);
    EXPECT_NEAR(o->localPosition().x, 4, 1e-3) << "the switch frame restarts the clock, then it runs on";
}

}  // namespace
}  // namespace Engine
