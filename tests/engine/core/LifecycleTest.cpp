/*
 * Pins down when components wake, start, update and are destroyed, and how handles and scene loads
 * behave around those moments. Small components act during their own callbacks (adding,
 * destroying, loading, throwing), while Probe writes its calls to a log that the tests compare
 * with an expected sequence. The fixture owns the Runtime and the log, and publishes the log
 * through a global pointer for the length of a test. Time moves only through Step, so the same
 * request can be checked inside a frame, where it is deferred, and outside one, where it acts at
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace Engine;

namespace {

// Points at the running test's log between SetUp and TearDown and is null otherwise.
std::vector<std::string>* g_log = nullptr;

// Logs its callbacks as tag:call, reading the tag at the moment of the call. On an active object
// Awake and OnEnable run inside AddComponent, so a tag set afterwards misses them and they are
// logged under "p".
class Probe : public Component {
    ZEL_COMPONENT(Probe)
    std::string tag = "p";
    // Counted apart from the log, so a test can check updates even after clearing the log.
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        // Probes can outlive the log pointer, since the Runtime is torn down after TearDown.
        if (g_log)
            g_log->push_back(tag + ":" + what);
    }
};

// Adds a single probe from inside Update; the stored pointer keeps later frames from adding more.
class Spawner : public Component {
    ZEL_COMPONENT(Spawner)
    Probe* spawned = nullptr;

protected:
    void Update() override {
        if (!spawned) {
            spawned = gameObject()->AddComponent<Probe>();
            // The probe has already woken under its default tag, so the new one shows from Start
            // onwards.
            spawned->tag = "late";
        }
    }
};

// Claims a static slot in Awake, which throws if another instance holds it, and gives the slot up
// in OnDestroy. The slot is thread_local, so each thread has its own.
class SingletonThing : public Component {
    ZEL_COMPONENT(SingletonThing)
    static inline thread_local SingletonThing* instance = nullptr;

protected:
    void Awake() override { ClaimSingleton(instance, this, "SingletonThing must be singleton"); }
    void OnDestroy() override { ReleaseSingleton(instance, this); }
};

// Destroys its victim during Update and looks at it again straight away. Once the victim is gone
// its handle reads false, and later updates return early.
class Killer : public Component {
    ZEL_COMPONENT(Killer)
    Ref<SceneObject> victim;
    bool sawAliveAfterDestroy = false;

protected:
    void Update() override {
        if (!victim)
            return;
        SceneObject::Destroy(victim.get());
        // Both must hold in the middle of the frame: the handle still resolves, and the object is
        // already marked as being destroyed.
        sawAliveAfterDestroy = static_cast<bool>(victim) && victim->destroying();
    }
};

// Loads a scene that replaces the very object it runs on. Writing stillAlive afterwards relies on
// the load being put off until the frame ends.
class Loader : public Component {
    ZEL_COMPONENT(Loader)
    bool stillAlive = false;

protected:
    void Update() override {
        SceneManager::LoadScene(1);
        stillAlive = true;  // our own object is still here while this frame runs
    }
};

class Thrower : public Component {
    ZEL_COMPONENT(Thrower)

protected:
    void Update() override { throw std::runtime_error("boom"); }
};

// Makes a handle to its own object while that object is being deleted.
class LateHandle : public Component {
    ZEL_COMPONENT(LateHandle)
    static inline Ref<SceneObject>* out = nullptr;
    // Runs while the owner is being torn down, the latest moment at which a component can still
    // ask for a handle to it. The static out carries that handle to the test, and is null whenever
    // no test is listening.
    ~LateHandle() override {
        if (out && gameObject())
            *out = Ref<SceneObject>(gameObject());
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    // Declared before log, so log is destroyed first. TearDown must therefore clear g_log, or a
    // probe still alive in the Runtime could write to a dead vector.
    Runtime rt;
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, OrderOfCallsOverFramesAndDestruction) {
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Probe>();
    // Awake and OnEnable run inside AddComponent; Start waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    rt.Step(0.1);
    rt.Step(0.1);
    SceneObject::Destroy(o);  // outside a frame: at once
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate",
                                             "p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAndStartsOnlyWhenShown) {
    SceneObject* tab = SceneObject::Create("tab");
    tab->SetActive(false);
    Probe* p = tab->AddComponent<Probe>();
    rt.Step(0.1, 3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(p->awake());

    tab->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    rt.Step(0.1);
    // Entries 0 and 1 are the Awake and OnEnable from above.
    EXPECT_EQ(log[2], "p:Start");
    EXPECT_EQ(p->updates, 1);

    log.clear();
    tab->SetActive(false);
    // Hidden and shown again between two frames: both callbacks still run, immediately and in this
    // order.
    tab->SetActive(true);
    rt.Step(0.1);
    // Start is not repeated; the second showing only enables it again.
    EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable", "p:OnEnable", "p:Update", "p:LateUpdate"}));
}

// The start pass skips its waiting list while nothing was shown, enabled or woken: each of those, however
// many idle frames came before, still starts the waiting component in the next frame.
TEST_F(LifecycleTest, AWaitingComponentStartsAfterIdleFramesWhicheverWayItBecomesReady) {
    // The first two ways hold back Awake as well, because the object is inactive when the probe is
    // added. In the third the probe wakes at once and only Start is held back.
    enum class Way { ShowObject, ShowParent, EnableComponent };
    for (Way way : {Way::ShowObject, Way::ShowParent, Way::EnableComponent}) {
        log.clear();
        SceneObject* parent = SceneObject::Create("parent");
        SceneObject* o = SceneObject::Create("o", parent);
        if (way == Way::ShowParent)
            parent->SetActive(false);
        if (way == Way::ShowObject)
            o->SetActive(false);
        Probe* p = o->AddComponent<Probe>();
        if (way == Way::EnableComponent)
            p->enabled(false);
        // These objects stay alive through the later passes, but their starts are logged as
        // "other:Start" and so do not disturb the counts of "p:Start".
        SceneObject::Create("busy")->AddComponent<Probe>()->tag = "other";  // starts in the first frame
        rt.Step(0.1, 5);
        // Five frames pass without a start, so whatever skips the waiting list has had time to
        // settle.
        EXPECT_EQ(std::count(log.begin(), log.end(), "p:Start"), 0) << static_cast<int>(way);
        if (way == Way::ShowParent)
            parent->SetActive(true);
        if (way == Way::ShowObject)
            o->SetActive(true);
        if (way == Way::EnableComponent)
            p->enabled(true);
        rt.Step(0.1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "p:Start"), 1) << static_cast<int>(way);
        EXPECT_EQ(p->updates, 1) << static_cast<int>(way);
        // Outside a frame this acts at once, so the probe is gone before the next pass clears the
        // log.
        SceneObject::Destroy(parent);
    }
}

TEST_F(LifecycleTest, ChildOfInactiveParentFollowsTheParent) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    Probe* p = child->AddComponent<Probe>();
    parent->SetActive(false);
    // The child's own flag is untouched; only the combined state follows the parent.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    rt.Step(0.1);
    EXPECT_EQ(p->updates, 0);
    parent->SetActive(true);
    rt.Step(0.1);
    EXPECT_EQ(p->updates, 1);
}

// A view and the widgets of its layout wake together when the tree is shown: the parent first, each child
// after it, and no one starts before every one of them woke. So a parent that fills a child widget in its
// Awake finds the widget not yet bound; in its Start the whole tree is ready.
TEST_F(LifecycleTest, ATreeWakesParentFirstAndStartsOnlyAfterEveryAwake) {
    SceneObject* root = SceneObject::Create("view");
    root->SetActive(false);
    SceneObject* child = SceneObject::Create("widget", root);
    SceneObject* grandchild = SceneObject::Create("label", child);
    // The root is hidden, so nothing wakes yet and the tags are in place before the first logged
    // call.
    root->AddComponent<Probe>()->tag = "view";
    Probe* widget = child->AddComponent<Probe>();
    widget->tag = "widget";
    grandchild->AddComponent<Probe>()->tag = "label";
    root->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"view:Awake", "view:OnEnable", "widget:Awake", "widget:OnEnable",
                                             "label:Awake", "label:OnEnable"}));
    log.clear();
    rt.Step(0.1);
    // Guards the begin() + 3 below. Updates follow the three starts in the same frame, so only the
    // first entries are compared.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{"view:Start", "widget:Start", "label:Start"}));

    // The same holds for a copy of the tree made under a shown parent.
    log.clear();
    // The source is active, so the copy wakes before Instantiate returns. Tags are copied along
    // with the other fields, which is why the same names are expected.
    SceneObject* copy = SceneObject::Instantiate(root, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"view:Awake", "view:OnEnable", "widget:Awake", "widget:OnEnable",
                                             "label:Awake", "label:OnEnable"}));
    EXPECT_TRUE(copy->Find("widget")->GetComponent<Probe>()->awake());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Spawner>();
    rt.Step(0.1);  // Spawner starts and adds the probe (named after it woke) during its Update
    // The probe joined during the update phase, so this frame gives it neither Start nor
    // LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    rt.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable", "late:Start", "late:Update",
                                             "late:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesAndNoStartUntilEnabled) {
    SceneObject* o = SceneObject::Create("o");
    Probe* p = o->AddComponent<Probe>();
    // It has already woken; what is held back until it is enabled is Start and the updates.
    p->enabled(false);
    rt.Step(0.1, 2);
    EXPECT_FALSE(p->started());
    p->enabled(true);
    rt.Step(0.1);
    EXPECT_TRUE(p->started());
    EXPECT_EQ(p->updates, 1);
}

TEST_F(LifecycleTest, SecondSingletonThrowsTheFixedTextAndIsNotKept) {
    SceneObject* a = SceneObject::Create("a");
    a->AddComponent<SingletonThing>();
    SceneObject* b = SceneObject::Create("b");
    try {
        b->AddComponent<SingletonThing>();
        FAIL() << "expected a throw";
    } catch (const std::logic_error& e) {
        // The message is compared word for word, so changing the text breaks this test.
        EXPECT_STREQ(e.what(), "SingletonThing must be singleton");
    }
    // The failed AddComponent must leave nothing behind on b, and the slot must still belong to a.
    EXPECT_EQ(b->GetComponent<SingletonThing>(), nullptr);
    EXPECT_EQ(SingletonThing::instance, a->GetComponent<SingletonThing>());
    SceneObject::DestroyImmediate(a);
    // Destroying the holder frees the slot, so a later instance could claim it.
    EXPECT_EQ(SingletonThing::instance, nullptr);
}

TEST_F(LifecycleTest, DestroyInsideAFrameWaitsForTheEndOfTheFrame) {
    SceneObject* victim = SceneObject::Create("victim");
    victim->AddComponent<Probe>();
    // A handle of the test's own, separate from the one in Killer, to show that handles elsewhere
    // are cleared too.
    Ref<SceneObject> ref(victim);
    Killer* k = SceneObject::Create("killer")->AddComponent<Killer>();
    k->victim = victim;
    rt.Step(0.1);
    EXPECT_TRUE(k->sawAliveAfterDestroy);
    EXPECT_FALSE(ref);  // gone at the end of that frame
    EXPECT_EQ(log.back(), "p:OnDestroy");
}

TEST_F(LifecycleTest, DestroyImmediateClearsEveryHandleToTheSubtree) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    Probe* p = child->AddComponent<Probe>();
    Ref<SceneObject> rChild(child);
    Ref<Probe> rProbe(p);
    SceneObject::DestroyImmediate(root);
    EXPECT_FALSE(rChild);
    EXPECT_FALSE(rProbe);
    EXPECT_EQ(rProbe.get(), nullptr);
    // assigned() tells a handle whose target has died from one that was never set; get() returns
    // null in this state.
    EXPECT_TRUE(rProbe.assigned());
    EXPECT_EQ(log.back(), "p:OnDestroy");
}

// Handles are made lazily; one made to an object already being deleted must still read null.
TEST_F(LifecycleTest, AHandleMadeWhileItsObjectIsDeletedReadsNull) {
    Ref<SceneObject> kept;
    LateHandle::out = &kept;
    SceneObject* root = SceneObject::Create("root");
    SceneObject::Create("child", root)->AddComponent<LateHandle>();
    SceneObject::DestroyImmediate(root);
    // Cleared because kept is a local: a later deletion must not write through a pointer to it.
    LateHandle::out = nullptr;
    EXPECT_TRUE(kept.assigned());
    EXPECT_FALSE(kept);
    // A handle made after others to a live object follows the same object.
    SceneObject* live = SceneObject::Create("live");
    Ref<SceneObject> first(live), second(live);
    EXPECT_EQ(first.get(), live);
    EXPECT_EQ(second.get(), live);
    SceneObject::DestroyImmediate(live);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    SceneObject* o = SceneObject::Create("o");
    Ref<Probe> p(o->AddComponent<Probe>());
    rt.Step(0.1);
    SceneObject::Destroy(p.get());
    // No frame is running, so the component is gone as soon as Destroy returns, without waiting
    // for a step.
    EXPECT_FALSE(p);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(log.back(), "p:OnDestroy");
    rt.Step(0.1);
    EXPECT_EQ(rt.componentCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyOnScaledAndRealTime) {
    SceneObject* scaled = SceneObject::Create("scaled");
    SceneObject* real = SceneObject::Create("real");
    Ref<SceneObject> rs(scaled), rr(real);
    // Counts scaled time, while the third argument in the next call selects real time. With the
    // scale at 0, two steps of 0.6 give 1.2 real seconds, enough for real, while scaled has used
    // up none of its second. It goes after a further 1.2 seconds at scale 1.
    SceneObject::Destroy(scaled, 1.0f);
    SceneObject::Destroy(real, 1.0f, true);
    Time::timeScale(0);
    rt.Step(0.6, 2);
    EXPECT_TRUE(rs);
    EXPECT_FALSE(rr);
    Time::timeScale(1);
    rt.Step(0.6, 2);
    EXPECT_FALSE(rs);
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsOnly) {
    int builds = 0;
    SceneManager::Register(0, "start", [&] {
        ++builds;
        SceneObject::Create("scene-object");
    });
    SceneManager::Register(1, "home", [&] { SceneObject::Create("home-object"); });
    ASSERT_TRUE(SceneManager::LoadScene(0));
    SceneObject* keeper = SceneObject::Create("keeper");
    SceneObject::DontDestroyOnLoad(keeper);
    // Created after its parent was marked, so it survives by belonging to the keeper and not
    // through a mark of its own.
    SceneObject* keptChild = SceneObject::Create("kept-child", keeper);
    Ref<SceneObject> rKeeper(keeper), rKeptChild(keptChild);
    Ref<SceneObject> rScene(SceneObject::FindAbsolute("/scene-object"));
    ASSERT_TRUE(rScene);

    // Called outside a frame, so the old scene is gone and the new one built when this returns.
    ASSERT_TRUE(SceneManager::LoadScene("home"));
    EXPECT_TRUE(rKeeper);
    EXPECT_TRUE(rKeptChild);
    EXPECT_FALSE(rScene);
    EXPECT_NE(SceneObject::FindAbsolute("/home-object"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "home");
    // An unregistered name is refused by the return value, without a throw.
    EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
    // The start scene was built by the first load alone; going to home did not run its builder
    // again.
    EXPECT_EQ(builds, 1);
}

TEST_F(LifecycleTest, SceneLoadRequestedInsideAFrameHappensAtItsEnd) {
    SceneManager::Register(1, "next", [] { SceneObject::Create("next-object"); });
    Ref<Loader> loader(SceneObject::Create("loader")->AddComponent<Loader>());
    rt.Step(0.1);
    // The loader was not marked persistent, so the load it asked for removes it as well.
    EXPECT_FALSE(loader);
    EXPECT_NE(SceneObject::FindAbsolute("next-object"), nullptr);
}

TEST_F(LifecycleTest, AsyncSceneLoadReportsProgressThenCompletes) {
    SceneManager::Register(2, "battle", [] { SceneObject::Create("battle-root"); });
    auto op = SceneManager::LoadSceneAsync("battle");
    ASSERT_TRUE(op);
    int completed = 0;
    // The null key means that no receiver is tied to the handler.
    op->completed.Add(nullptr, [&] { ++completed; });
    rt.Step(0.1);
    // The load takes several steps: after the first, progress stands at 0.9 and the operation is
    // not done. After the second the scene's objects exist, and by the third isDone is true and
    // completed has fired exactly once.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    rt.Step(0.1);
    EXPECT_NE(SceneObject::FindAbsolute("battle-root"), nullptr);
    rt.Step(0.1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completed, 1);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    SceneObject::Create("t")->AddComponent<Thrower>();
    Probe* p = SceneObject::Create("p")->AddComponent<Probe>();
    rt.Step(0.1, 2);
    // The thrower was created first and throws in both frames, yet the probe after it gets both of
    // its updates.
    EXPECT_EQ(p->updates, 2);
}

}  // namespace
