// The frame loop keeps each object's active-in-hierarchy state and visits only components with per-frame
// work; both are shortcuts that must not change what runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace {

std::vector<std::string> g_calls;

class Updating : public Engine::Component {
    ZEL_COMPONENT(Updating)
protected:
    void Update() override { g_calls.push_back("update " + gameObject()->name()); }
};

class LateOnly : public Engine::Component {
    ZEL_COMPONENT(LateOnly)
protected:
    void LateUpdate() override { g_calls.push_back("late " + gameObject()->name()); }
};

class Idle : public Engine::Component {
    ZEL_COMPONENT(Idle)
};

// Inherits its Update from a class that is not a component of its own.
class UpdatingBase : public Engine::Component {
protected:
    void Update() override { g_calls.push_back("base update " + gameObject()->name()); }
};
class Derived : public UpdatingBase {
    ZEL_COMPONENT(Derived)
};

TEST(FrameWork, OnlyTheOverriddenStepsAreMarked) {
    using C = Engine::Component;
    EXPECT_EQ(Updating().FrameWork(), C::kUpdates);
    EXPECT_EQ(LateOnly().FrameWork(), C::kLateUpdates);
    EXPECT_EQ(Idle().FrameWork(), 0);
    EXPECT_EQ(Derived().FrameWork(), C::kUpdates);
}

TEST(FrameWork, EachStepRunsForItsComponentsInOrder) {
    Engine::Runtime rt;
    g_calls.clear();
    auto* a = Engine::SceneObject::Create("a");
    a->AddComponent<Idle>();
    a->AddComponent<LateOnly>();
    auto* b = Engine::SceneObject::Create("b", a);
    b->AddComponent<Updating>();
    b->AddComponent<Derived>();
    rt.Step(0.1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"update b", "base update b", "late a"}));
}

// Every way an object's place or flag changes, against the state walked up the parents.
TEST(FrameWork, ActiveInHierarchyFollowsFlagsAndParents) {
    Engine::Runtime rt;
    auto* root = Engine::SceneObject::Create("root");
    auto* mid = Engine::SceneObject::Create("mid", root);
    auto* leaf = Engine::SceneObject::Create("leaf", mid);
    auto* other = Engine::SceneObject::Create("other");
    const std::vector<Engine::SceneObject*> all = {root, mid, leaf, other};
    auto walked = [](const Engine::SceneObject* o) {
        for (; o; o = o->parent())
            if (!o->activeSelf())
                return false;
        return true;
    };
    auto check = [&](const char* step) {
        for (auto* o : all) EXPECT_EQ(o->activeInHierarchy(), walked(o)) << step << ": " << o->name();
    };
    check("start");
    mid->SetActive(false);
    check("mid off");
    leaf->SetActive(false);
    mid->SetActive(true);
    check("leaf off, mid on");
    leaf->SetActive(true);
    other->SetActive(false);
    mid->SetParent(other);
    check("moved under an inactive root");
    EXPECT_FALSE(leaf->activeInHierarchy());
    mid->SetParent(nullptr);
    check("made a root");
    EXPECT_TRUE(leaf->activeInHierarchy());
    mid->SetParent(root);
    root->SetActive(false);
    auto* clone = Engine::SceneObject::Instantiate(mid, other);
    check("cloned under an inactive parent");
    EXPECT_FALSE(clone->activeInHierarchy());
    other->SetActive(true);
    EXPECT_TRUE(clone->activeInHierarchy());
    EXPECT_TRUE(clone->GetChild(0)->activeInHierarchy());
    root->SetActive(true);
    check("end");
}

TEST(FrameWork, AComponentUnderAnInactiveParentIsNotUpdated) {
    Engine::Runtime rt;
    g_calls.clear();
    auto* root = Engine::SceneObject::Create("root");
    auto* child = Engine::SceneObject::Create("child", root);
    child->AddComponent<Updating>();
    rt.Step(0.1);
    root->SetActive(false);
    rt.Step(0.1);
    auto* other = Engine::SceneObject::Create("other");
    child->SetParent(other);
    rt.Step(0.1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"update child", "update child"}));
}

// Turns an object on during its own update.
class Switcher : public Engine::Component {
    ZEL_COMPONENT(Switcher)
public:
    Engine::SceneObject* target = nullptr;

protected:
    void Update() override {
        g_calls.push_back("update " + gameObject()->name());
        if (target)
            target->SetActive(true);
    }
};

// A component that goes idle is passed over until it is back, and then runs again from that frame; many
// parked components before it must not hide it.
TEST(FrameWork, AnIdleComponentRunsAgainFromTheFrameItIsBack) {
    struct Case {
        const char* name;
        void (*off)(Engine::SceneObject* o, Updating* u, Engine::SceneObject* parked);
        void (*on)(Engine::SceneObject* o, Updating* u, Engine::SceneObject* parked);
    };
    const Case cases[] = {
        {"own flag", [](auto* o, auto*, auto*) { o->SetActive(false); },
         [](auto* o, auto*, auto*) { o->SetActive(true); }},
        {"parent's flag", [](auto* o, auto*, auto*) { o->parent()->SetActive(false); },
         [](auto* o, auto*, auto*) { o->parent()->SetActive(true); }},
        {"moved under an inactive parent", [](auto* o, auto*, auto* parked) { o->SetParent(parked); },
         [](auto* o, auto*, auto*) { o->SetParent(nullptr); }},
        {"disabled", [](auto*, auto* u, auto*) { u->enabled(false); },
         [](auto*, auto* u, auto*) { u->enabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime rt;
        g_calls.clear();
        Engine::SceneObject* parked = Engine::SceneObject::Create("parked");
        for (int i = 0; i < 150; ++i) Engine::SceneObject::Create("p", parked)->AddComponent<Updating>();
        parked->SetActive(false);
        Engine::SceneObject* holder = Engine::SceneObject::Create("holder");
        Engine::SceneObject* o = Engine::SceneObject::Create("o", holder);
        auto* u = o->AddComponent<Updating>();
        rt.Step(0.1);
        c.off(o, u, parked);
        rt.Step(0.1, 3);
        EXPECT_EQ(g_calls, (std::vector<std::string>{"update o"}));
        c.on(o, u, parked);
        rt.Step(0.1, 2);
        EXPECT_EQ(g_calls, (std::vector<std::string>{"update o", "update o", "update o"}));
    }
}

// Within a phase, one turned on later in the order runs in the same phase, one earlier from the next frame,
// as a walk over every component would have it; one added to an inactive object starts once the object is on.
TEST(FrameWork, ComponentsTurnedOnDuringAPhaseRunAsInOrder) {
    Engine::Runtime rt;
    g_calls.clear();
    auto* early = Engine::SceneObject::Create("early");
    early->AddComponent<Updating>();
    auto* switcher = Engine::SceneObject::Create("switcher")->AddComponent<Switcher>();
    auto* late = Engine::SceneObject::Create("late");
    late->AddComponent<Updating>();
    auto* fresh = Engine::SceneObject::Create("fresh");
    fresh->SetActive(false);
    fresh->AddComponent<Updating>();
    rt.Step(0.1);
    early->SetActive(false);
    late->SetActive(false);
    rt.Step(0.1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"update early", "update switcher", "update late",
                                                 "update switcher"}));
    g_calls.clear();
    switcher->target = late;
    rt.Step(0.1);
    switcher->target = early;
    rt.Step(0.1);
    switcher->target = fresh;
    rt.Step(0.1, 2);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"update switcher", "update late",  // same phase
                                        "update switcher", "update late",  // early: next frame
                                        "update early", "update switcher", "update late", "update early",
                                        "update switcher", "update late", "update fresh"}));
}

}  // namespace
