/*
 * Drives coroutines and delayed calls on components by stepping a runtime frame by frame, and
 * checks when bodies resume and what ends them. StartCoroutine runs a body at once up to its first
 * wait; later progress happens inside Step, in the order Update, next-frame tasks, LateUpdate,
 * end-of-frame tasks. Frame count, time and time scale are reached through static calls, so tasks
 * and tests share them without passing them along. Step returns when its frames are done, so the
 * checks between steps see a settled state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace Engine;

namespace {

class Host : public Component {
    ZEL_COMPONENT(Host)
    int updates = 0;
    // Stays null unless a test sets it, so only the ordering test collects entries. The vector
    // must outlive the frames that write to it.
    std::vector<std::string>* log = nullptr;

protected:
    void Update() override {
        ++updates;
        if (log)
            log->push_back("Update");
    }
    void LateUpdate() override {
        if (log)
            log->push_back("LateUpdate");
    }
};

class TaskTest : public ::testing::Test {
protected:
    // Declared before host because members initialise in declaration order, and creating the scene
    // object below relies on a runtime being there.
    Runtime rt;
    Host* host = SceneObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

// Notes frame and time at the start and after each wait, so the size of marks tells how far the
// task has come. The vector is passed by pointer and must outlive the task.
Task Chain(std::vector<std::pair<int64_t, double>>* marks) {
    marks->emplace_back(Time::frameCount(), Time::time());
    co_await WaitSeconds(1.0);
    marks->emplace_back(Time::frameCount(), Time::time());
    co_await WaitSeconds(0.5);
    marks->emplace_back(Time::frameCount(), Time::time());
}

TEST_F(TaskTest, WaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        int framesToFirst;  // frames of 0.1 s until the 1 s wait ends
    };
    // The wait counts scaled time: at scale 0.5 a 0.1 s frame adds 0.05 s, so 1 s takes 20 frames;
    // at scale 2 it adds 0.2 s and takes 5.
    for (Case c : {Case{1.0f, 10}, Case{0.5f, 20}, Case{2.0f, 5}}) {
        Runtime local;
        Host* h = SceneObject::Create("h")->AddComponent<Host>();
        Time::timeScale(c.scale);
        std::vector<std::pair<int64_t, double>> marks;
        h->StartCoroutine(Chain(&marks));
        ASSERT_EQ(marks.size(), 1u);  // runs at once until its first wait
        int frames = 0;
        // The cap of 100 frames turns a wait that never ends into a failed expectation rather than
        // a hang.
        while (marks.size() < 2 && frames < 100) {
            local.Step(0.1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToFirst) << "scale " << c.scale;
    }
}

TEST_F(TaskTest, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
    Time::timeScale(0);
    int scaledDone = 0, realDone = 0;
    // The lambda is kept in a named variable because a coroutine lambda's captures live in the
    // closure object, not in the coroutine frame. Calling a temporary lambda would leave the
    // suspended body with dangling captures.
    auto scaled = [&]() -> Task {
        co_await WaitSeconds(0.5);
        ++scaledDone;
    };
    auto real = [&]() -> Task {
        co_await WaitRealSeconds(0.5);
        ++realDone;
    };
    host->StartCoroutine(scaled());
    host->StartCoroutine(real());
    // Ten frames of 0.1 s give 1 s of real time, twice the real wait, while scaled time stands
    // still.
    rt.Step(0.1, 10);
    EXPECT_EQ(scaledDone, 0);
    EXPECT_EQ(realDone, 1);
    Time::timeScale(1);
    // The held wait still needs its full 0.5 s of scaled time; six frames give 0.6 s, which leaves
    // room for rounding.
    rt.Step(0.1, 6);
    EXPECT_EQ(scaledDone, 1);
}

TEST_F(TaskTest, NextFrameResumesAfterUpdateAndEndOfFrameAfterLateUpdate) {
    host->log = &log;
    auto nextFrame = [&]() -> Task {
        co_await NextFrame();
        log.push_back("task:next");
    };
    auto endOfFrame = [&]() -> Task {
        co_await EndOfFrame();
        log.push_back("task:end");
        co_await EndOfFrame();
        log.push_back("task:end2");
    };
    host->StartCoroutine(nextFrame());
    host->StartCoroutine(endOfFrame());
    rt.Step(0.1);
    // Started outside a frame: both wait for the first frame; the end-of-frame one resumes after LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "task:next", "LateUpdate", "task:end"}));
    log.clear();
    rt.Step(0.1);
    // Awaited during the end-of-frame pass: the next frame's end, not the same one again.
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "LateUpdate", "task:end2"}));
}

class Starter : public Component {
    ZEL_COMPONENT(Starter)
    std::vector<int64_t> resumed;

protected:
    void Update() override {
        // Limited to frame 1 so that exactly one task starts, from inside an Update.
        if (Time::frameCount() == 1)
            StartCoroutine(Body());
    }
    Task Body() {
        co_await NextFrame();
        resumed.push_back(Time::frameCount());
    }
};

TEST_F(TaskTest, TaskStartedDuringUpdateResumesTheNextFrame) {
    Starter* s = SceneObject::Create("s")->AddComponent<Starter>();
    rt.Step(0.1, 3);
    // The task reaches its wait during frame 1, before that frame's own next-frame pass. It must
    // sit that pass out and resume once, in frame 2.
    EXPECT_EQ(s->resumed, (std::vector<int64_t>{2}));
}

TEST_F(TaskTest, StopByNameStopsEveryTaskOfThatName) {
    int ticks = 0;
    auto loop = [&]() -> Task {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    };
    host->StartCoroutine(loop(), "Blink");
    host->StartCoroutine(loop(), "Blink");
    TaskHandle other = host->StartCoroutine(loop(), "Other");
    rt.Step(0.1);
    // Three loops tick once each. After "Blink" is stopped only "Other" is left, so the next frame
    // brings the count to 4.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(host->IsCoroutineRunning("Blink"));
    host->StopCoroutine("Blink");
    EXPECT_FALSE(host->IsCoroutineRunning("Blink"));
    rt.Step(0.1);
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(other.running());
    host->StopCoroutine(other);
    EXPECT_FALSE(other.running());
}

TEST_F(TaskTest, RestartStopsTheRunningOneFirst) {
    int started = 0;
    auto body = [&]() -> Task {
        ++started;
        co_await WaitSeconds(10);
    };
    host->RestartCoroutine(body(), "Count");
    // The second call stops the first task and runs the new body at once up to its wait, so
    // started is 2 with one task left under the name.
    host->RestartCoroutine(body(), "Count");
    EXPECT_EQ(started, 2);
    host->StopCoroutine("Count");
    EXPECT_FALSE(host->IsCoroutineRunning("Count"));
}

// Reports its own destruction through the pointer, which shows whether a stopped coroutine's
// locals were really destroyed.
struct Tracker {
    bool* destroyed;
    ~Tracker() { *destroyed = true; }
};

TEST_F(TaskTest, TasksDieWithTheirComponentAndOnDeactivation) {
    bool localsDestroyed = false;
    int after = 0;
    auto body = [&]() -> Task {
        Tracker t{&localsDestroyed};
        co_await WaitSeconds(1);
        ++after;
    };
    SceneObject* o = SceneObject::Create("o");
    Host* h = o->AddComponent<Host>();
    h->StartCoroutine(body());
    rt.Step(0.1);
    // The task is suspended in its wait here. Destroying the object must destroy the coroutine
    // frame too, which runs the destructors of its locals.
    SceneObject::DestroyImmediate(o);
    EXPECT_TRUE(localsDestroyed);
    // Two seconds pass the end of the 1 s wait, so a task that had survived would have raised the
    // counter.
    rt.Step(1.0, 2);
    EXPECT_EQ(after, 0);

    // Deactivating the object stops its tasks as well; starting on an inactive object is refused.
    SceneObject* o2 = SceneObject::Create("o2");
    Host* h2 = o2->AddComponent<Host>();
    TaskHandle t = h2->StartCoroutine(body());
    o2->SetActive(false);
    EXPECT_FALSE(t.running());
    // A refused start gives back a handle that tests false.
    EXPECT_FALSE(h2->StartCoroutine(body()));
}

TEST_F(TaskTest, AwaitingATaskRunsItInsideAndWaitUntilPolls) {
    std::vector<std::string> steps;
    bool gate = false;
    auto inner = [&]() -> Task {
        steps.push_back("inner-start");
        co_await WaitUntil([&] { return gate; });
        steps.push_back("inner-end");
    };
    auto outer = [&]() -> Task {
        steps.push_back("outer-start");
        // The inner body starts within the same call, with no frame in between, so both start
        // entries are there before the first Step.
        co_await inner();
        steps.push_back("outer-end");
    };
    TaskHandle h = host->StartCoroutine(outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"outer-start", "inner-start"}));
    rt.Step(0.1, 3);
    EXPECT_EQ(steps.size(), 2u);
    gate = true;
    // One poll finds the gate open, and both the inner and the outer body run to their ends in
    // that same frame.
    rt.Step(0.1);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
    EXPECT_FALSE(h.running());
}

TEST_F(TaskTest, TaskThatStopsItselfAndTaskThatThrows) {
    int after = 0;
    auto selfStop = [&]() -> Task {
        co_await NextFrame();
        // Stopping the task from inside does not cut it off on the spot: the body runs on to its
        // next wait and is never resumed from there.
        host->StopCoroutine("self");
        co_await NextFrame();
        ++after;
    };
    auto thrower = [&]() -> Task {
        co_await NextFrame();
        // The exception must end this task alone. If it left Step, the test would fail before
        // reaching its checks.
        throw std::runtime_error("bad");
    };
    host->StartCoroutine(selfStop(), "self");
    host->StartCoroutine(thrower(), "thrower");
    rt.Step(0.1, 3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(host->IsCoroutineRunning("self"));
    EXPECT_FALSE(host->IsCoroutineRunning("thrower"));
}

TEST_F(TaskTest, TimedCallsOnceRepeatingCancelAndPending) {
    std::vector<std::string> calls;
    host->Invoke("Once", 0.5f, [&] { calls.push_back("once@" + std::to_string(Time::frameCount())); });
    host->InvokeRepeating("Tick", 0.0f, 1.0f,
                          [&] { calls.push_back("tick@" + std::to_string(Time::frameCount())); });
    EXPECT_TRUE(host->IsInvoking("Once"));
    EXPECT_TRUE(host->IsInvoking());
    // Frame n runs at n * 0.25 s, so "Once" is due in frame 2. "Tick" has no delay and fires in
    // frame 1, then at 1.0 s and 2.0 s, frames 4 and 8. Repeats count from the planned time, not
    // from the actual call at 0.25 s, which would give frame 5.
    rt.Step(0.25, 8);  // t = 0.25 .. 2.0
    EXPECT_EQ(calls, (std::vector<std::string>{"tick@1", "once@2", "tick@4", "tick@8"}));
    EXPECT_FALSE(host->IsInvoking("Once"));
    host->CancelInvoke("Tick");
    EXPECT_FALSE(host->IsInvoking());
    rt.Step(1.0, 3);
    EXPECT_EQ(calls.size(), 4u);
}

class Closer : public Component {
    ZEL_COMPONENT(Closer)
    int closed = 0;

protected:
    void Awake() override {
        RegisterMessage("RealClose", [this](const MessageArg&) { ++closed; });
    }
};

TEST_F(TaskTest, DelayZeroMeansNextUpdateAndCallsByMessageName) {
    Closer* c = SceneObject::Create("c")->AddComponent<Closer>();
    // With no callable given, the name selects the handler registered in Awake. A zero delay still
    // waits for the next update, so nothing has run yet.
    c->Invoke("RealClose", 0);
    EXPECT_EQ(c->closed, 0);
    // A step of zero length still counts as an update and fires calls that are due.
    rt.Step(0.0);
    EXPECT_EQ(c->closed, 1);
    // The message runs its handler immediately, and the result tells whether one was registered
    // under that name.
    EXPECT_TRUE(c->gameObject()->SendMessage("RealClose"));
    EXPECT_FALSE(c->gameObject()->SendMessage("Unknown"));
    EXPECT_EQ(c->closed, 2);
}

TEST_F(TaskTest, TimedCallsDieWithTheComponentButNotWithDeactivation) {
    int fired = 0;
    SceneObject* o = SceneObject::Create("o");
    Host* h = o->AddComponent<Host>();
    h->Invoke("A", 0.5f, [&] { ++fired; });
    o->SetActive(false);
    // Two frames of 0.3 s pass the 0.5 s delay while the object is inactive. Coroutines would have
    // been stopped by the deactivation; timed calls are not.
    rt.Step(0.3, 2);
    EXPECT_EQ(fired, 1);
    h->Invoke("B", 0.5f, [&] { ++fired; });
    SceneObject::DestroyImmediate(o);
    rt.Step(0.3, 3);
    EXPECT_EQ(fired, 1);
}

}  // namespace

namespace {

TEST(TaskWaitOwnership, APredicateOwningResourcesIsReleasedExactlyOnce) {
    Runtime rt;
    Host* h = SceneObject::Create("h")->AddComponent<Host>();
    // A weak pointer watches the value without adding to the count, so the numbers below show only
    // real owners.
    std::weak_ptr<int> watch;
    long duringWait = 0, afterWait = 0;
    auto body = [&]() -> Task {
        auto p = std::make_shared<int>(1);
        watch = p;
        auto ready = [p] { return *p == 1; };
        co_await WaitUntil(ready);
        afterWait = p.use_count();  // ours, the named lambda's, and nothing left in the runtime
    };
    h->StartCoroutine(body());
    // The predicate is already true, yet the body is still suspended here: it is first polled
    // during a frame, so the runtime's copy can be counted.
    duringWait = watch.use_count();
    rt.Step(0.1, 3);
    EXPECT_EQ(duringWait, 3);  // ours, the named lambda's, the runtime's copy
    EXPECT_EQ(afterWait, 2);
    // Once the body has ended, its frame and the two owners in it are gone. An owner still held
    // would show as a leak here, and a double release would have upset the earlier counts.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
