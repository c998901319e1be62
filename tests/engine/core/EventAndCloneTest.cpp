/*
 * Tests the event type, the cloning of object trees, and the look-ups through the hierarchy. Event
 * tests compare a log written by the handlers with the expected order of calls. Clone tests build
 * a small tree, instantiate it, and check which handles and handlers now lead into the copy. The
 * remaining tests query trees that mix active and inactive objects, since the two are treated
 * differently depending on the look-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

using namespace Engine;

namespace {

// Writes its name and the value to a shared log, so one vector shows the order across receivers.
// Initialised by position: log, name, then an optional source.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    Event<int>* source = nullptr;
    void OnValue(int v) {
        log->push_back(name + ":" + std::to_string(v));
        // Removes itself from inside Invoke, so the handler list changes while it is being walked.
        if (source && name == "remover")
            source->Remove(this, &Listener::OnValue);
    }
    void Other(int) { log->push_back(name + ":other"); }
};

TEST(EventTest, CalledInOrderAndRemovalDuringInvokeIsSafe) {
    std::vector<std::string> log;
    Event<int> ev;
    Listener a{&log, "a"}, remover{&log, "remover", &ev}, c{&log, "c"};
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&remover, &Listener::OnValue);
    ev.Add(&c, &Listener::OnValue);
    ev.Invoke(1);
    ev.Invoke(2);
    // c:1 shows that the removal did not make the walk skip the next handler; the absence of
    // remover:2 shows that it took effect.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "remover:1", "c:1", "a:2", "c:2"}));
}

TEST(EventTest, IdentityIsReceiverAndMethod) {
    std::vector<std::string> log;
    Event<int> ev;
    Listener a{&log, "a"}, b{&log, "b"};
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&a, &Listener::Other);
    ev.Add(&b, &Listener::OnValue);
    EXPECT_TRUE(ev.Contains(&a, &Listener::Other));
    // b is registered with OnValue alone, so the pair of b and Other matches nothing and b:7 still
    // arrives below.
    EXPECT_FALSE(ev.Remove(&b, &Listener::Other));
    EXPECT_TRUE(ev.Remove(&a, &Listener::OnValue));
    ev.Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:other", "b:7"}));
    int key = 0, calls = 0;
    // A lambda cannot be compared with another, so the address of key serves as its identity for
    // the removal.
    ev.Add(&key, [&](int) { ++calls; });
    ev.Remove(&key);
    ev.Invoke(8);
    EXPECT_EQ(calls, 0);
}

// The hit count belongs to the instance, which shows whether a cloned event calls the copy's
// counter or the template's.
class Counter : public Component {
    ZEL_COMPONENT(Counter)
    int hits = 0;
    void Hit() { ++hits; }
};

// Its fields cover the different cases of cloning: handles inside the tree, a handle outside it,
// an event with a handler, and plain values.
class Row : public Component {
    ZEL_COMPONENT(Row)
    Ref<SceneObject> label;    // points into its own tree
    Ref<SceneObject> outside;  // points elsewhere
    Ref<Counter> counter;      // a component in its own tree
    Event<> onClick;           // handlers follow the clone
    int value = 0;
    int awakeCount = 0;

protected:
    void Awake() override { ++awakeCount; }
};

// Look-ups by a final class compare the exact type; by an open base they still find every subclass.
class Mark : public Component {
    ZEL_COMPONENT(Mark)
};
// RedMark and BlueMark are siblings under Mark, so a search for one must pass over the other while
// a search for Mark finds both.
class RedMark final : public Mark {
    ZEL_COMPONENT(RedMark)
};
class BlueMark final : public Mark {
    ZEL_COMPONENT(BlueMark)
};
// Unrelated to Mark; used for the look-ups that must find nothing or skip a destroyed component.
class Tally final : public Component {
    ZEL_COMPONENT(Tally)
};

class CloneTest : public ::testing::Test {
protected:
    // Built anew for each test, before its body creates any object.
    Runtime rt;
};

TEST_F(CloneTest, DeepCopyKeepsStateAndRemapsHandlesIntoTheCopy) {
    SceneObject* outside = SceneObject::Create("outside");
    SceneObject* tmpl = SceneObject::Create("Row");
    SceneObject* label = SceneObject::Create("Label", tmpl);
    label->localPosition({1, 2, 3});
    Counter* counter = label->AddComponent<Counter>();
    // The template is still active here, so Awake runs at once and awakeCount is already 1 when
    // the copy is made.
    Row* row = tmpl->AddComponent<Row>();
    row->label = label;
    row->outside = outside;
    row->counter = counter;
    row->value = 42;
    row->onClick.Add(counter, &Counter::Hit);
    tmpl->SetActive(false);  // a hidden template, as layouts keep them

    SceneObject* parent = SceneObject::Create("grid");
    SceneObject* copy = SceneObject::Instantiate(tmpl, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Row(Clone)");
    EXPECT_EQ(copy->parent(), parent);
    Row* r2 = copy->GetComponent<Row>();
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(r2->value, 42);
    // A plain copy of the handle would still lead to the label under tmpl.
    EXPECT_EQ(r2->label.get(), copy->Find("Label"));
    EXPECT_EQ(r2->outside.get(), outside);
    EXPECT_EQ(r2->counter.get(), copy->Find("Label")->GetComponent<Counter>());
    EXPECT_EQ(copy->Find("Label")->localPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(r2->awake());     // inactive like its template
    EXPECT_EQ(r2->awakeCount, 1);  // fields are copied as they are

    copy->SetActive(true);
    EXPECT_TRUE(r2->awake());
    // The copied 1 plus the copy's own first Awake, which ran when it was shown.
    EXPECT_EQ(r2->awakeCount, 2);
    r2->onClick.Invoke();
    EXPECT_EQ(r2->counter->hits, 1);
    EXPECT_EQ(counter->hits, 0);  // the template's counter is untouched
}

TEST_F(CloneTest, HierarchyFindAndSiblingOrder) {
    SceneObject* root = SceneObject::Create("home");
    SceneObject* a = SceneObject::Create("a", root);
    SceneObject* b = SceneObject::Create("b", root);
    // The inner call creates x under a first, then target goes under x.
    SceneObject* deep = SceneObject::Create("target", SceneObject::Create("x", a));
    EXPECT_EQ(root->Find("a/x/target"), deep);
    EXPECT_EQ(root->Find("a/missing"), nullptr);
    EXPECT_EQ(root->FindDeep("target"), deep);
    EXPECT_EQ(SceneObject::FindAbsolute("/home/a/x/target"), deep);
    EXPECT_EQ(deep->Path(), "/home/a/x/target");
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    // The order was b, a after the previous move; index 0 puts a in front again.
    a->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), a);
    // A cycle is refused.
    root->SetParent(deep);
    EXPECT_EQ(root->parent(), nullptr);
    a->SetActive(false);
    EXPECT_EQ(SceneObject::FindAbsolute("/home/a/x/target"),
              nullptr);                         // inactive objects are not found by path
    EXPECT_EQ(root->Find("a/x/target"), deep);  // but relative finds include them
}

TEST_F(CloneTest, ComponentsInChildrenAndParents) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* hidden = SceneObject::Create("hidden", root);
    hidden->SetActive(false);
    Counter* inHidden = hidden->AddComponent<Counter>();
    SceneObject* shown = SceneObject::Create("shown", root);
    Counter* inShown = shown->AddComponent<Counter>();
    // hidden comes first among the children, but the default search passes over inactive objects;
    // with true it is found first.
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), inShown);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(true), inHidden);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true).size(), 2u);
    EXPECT_EQ(SceneObject::Create("leaf", shown)->GetComponentInParent<Counter>(), inShown);
    // The second argument names objects to leave out, so hidden keeps layer 0.
    root->SetLayerRecursively(5, "hidden");
    EXPECT_EQ(shown->layer(), 5);
    EXPECT_EQ(hidden->layer(), 0);
}

TEST_F(CloneTest, ComponentsFoundByFinalClassAreExactlyThoseOfThatClass) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    SceneObject* hidden = SceneObject::Create("hidden", child);
    hidden->SetActive(false);
    // The order of adding matters: blue goes on before red, so a search by the base class meets
    // blue first.
    BlueMark* blue = root->AddComponent<BlueMark>();
    RedMark* red = root->AddComponent<RedMark>();
    Mark* plain = child->AddComponent<Mark>();
    RedMark* hiddenRed = hidden->AddComponent<RedMark>();
    Tally* tally = child->AddComponent<Tally>();
    Tally* gone = hidden->AddComponent<Tally>();
    SceneObject::DestroyImmediate(gone);

    EXPECT_EQ(root->GetComponent<RedMark>(), red);
    EXPECT_EQ(root->GetComponent<BlueMark>(), blue);
    EXPECT_EQ(root->GetComponent<Mark>(), blue);  // the first subclass in order
    // Tally sits on child, and GetComponent looks at the object itself without descending.
    EXPECT_EQ(root->GetComponent<Tally>(), nullptr);
    EXPECT_EQ(root->GetComponents<Mark>(), (std::vector<Mark*>{blue, red}));
    EXPECT_EQ(root->GetComponentsInChildren<RedMark>(true), (std::vector<RedMark*>{red, hiddenRed}));
    EXPECT_EQ(root->GetComponentsInChildren<RedMark>(), (std::vector<RedMark*>{red}));
    // An object's own components come first in the order added, then those of its children, going
    // down the tree.
    EXPECT_EQ(root->GetComponentsInChildren<Mark>(true), (std::vector<Mark*>{blue, red, plain, hiddenRed}));
    EXPECT_EQ(root->GetComponentsInChildren<Tally>(true),
              (std::vector<Tally*>{tally}));  // not the destroyed one
    EXPECT_EQ(root->GetComponentInChildren<Tally>(), tally);
}

}  // namespace
