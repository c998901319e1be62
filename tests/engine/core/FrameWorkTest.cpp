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

}  // namespace
