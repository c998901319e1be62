// The guide finger a view asks for.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "ui/BaseView.h"

namespace {

// Adds nothing to BaseView; it exists so that there is a concrete component to put on a node.
class FingerView final : public Zel::UI::BaseView {
    ZEL_COMPONENT(FingerView)
};

// The hooks are static and the tests fill them with functions that refer to their own locals.
// Clearing them at the end of the scope keeps a later test from calling into variables that no
// longer exist. Declare it after the Runtime, so that the hooks are empty before the runtime goes
// down.
struct Hooks {
    Hooks() = default;
    ~Hooks() {
        Zel::UI::BaseView::guideRunning = nullptr;
        Zel::UI::BaseView::showGuideFinger = nullptr;
    }
};

TEST(BaseViewFinger, PointsAtTheTargetWithItsOffsetUnlessAGuideRuns) {
    Engine::Runtime runtime;
    Hooks hooks;
    Engine::SceneObject* root = Engine::SceneObject::Create("view");
    Engine::SceneObject* label = Engine::SceneObject::Create("label", root);
    auto* view = root->AddComponent<FingerView>();
    // Read by reference through the hook, so changing it later starts or ends the guide for the
    // view.
    bool running = true;
    Engine::SceneObject* shownAt = nullptr;
    Engine::Vector3 shownOffset;
    Zel::UI::BaseView::guideRunning = [&] { return running; };
    Zel::UI::BaseView::showGuideFinger = [&](Engine::SceneObject* t, Engine::Vector3 o) {
        shownAt = t;
        shownOffset = o;
    };
    // A running guide has the finger to itself: the request is dropped, not held back, and has to
    // be made again once the guide is over.
    view->ShowFinger(label, {0, 20, 0});
    EXPECT_EQ(shownAt, nullptr);
    EXPECT_EQ(view->FingerTarget(), nullptr);
    running = false;
    view->ShowFinger(label, {0, 20, 0});
    EXPECT_EQ(shownAt, label);
    EXPECT_EQ(shownOffset.y, 20.0f);
    EXPECT_EQ(view->FingerTarget(), label);
    EXPECT_TRUE(view->hasShownFinger);
    Engine::SceneObject::Destroy(root);
    runtime.Step(0.0);
}

// The target is set apart from the showing: SetFigureObject keeps it with its offset, ShowFinger shows it and
// marks hasShownFinger; without a target nothing shows and the mark is clear.
TEST(BaseViewFinger, TheTargetIsSetFirstAndShownLater) {
    Engine::Runtime runtime;
    Hooks hooks;
    Engine::SceneObject* root = Engine::SceneObject::Create("view");
    Engine::SceneObject* button = Engine::SceneObject::Create("button", root);
    auto* view = root->AddComponent<FingerView>();
    int shown = 0;
    Engine::Vector3 shownOffset;
    Zel::UI::BaseView::showGuideFinger = [&](Engine::SceneObject*, Engine::Vector3 o) {
        ++shown;
        shownOffset = o;
    };
    // Asking before a target was set is harmless and does not even reach the hook.
    view->ShowFinger();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(view->hasShownFinger);
    view->SetFigureObject(button, {0, 80, 0});
    EXPECT_EQ(shown, 0) << "setting the target shows nothing";
    EXPECT_FALSE(view->hasShownFinger);
    view->ShowFinger();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownOffset.y, 80.0f);
    EXPECT_TRUE(view->hasShownFinger);
    EXPECT_EQ(view->FingerTarget(), button);
    // FingerTarget follows this mark, so clearing it is enough to make the view report no finger.
    view->hasShownFinger = false;  // as a view does once it took the finger away
    EXPECT_EQ(view->FingerTarget(), nullptr);
    Engine::SceneObject::Destroy(root);
    runtime.Step(0.0);
}

}  // namespace
