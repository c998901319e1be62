// The guide finger a view asks for.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "ui/BaseView.h"

namespace {

class FingerView final : public Zel::UI::BaseView {
    ZEL_COMPONENT(FingerView)
};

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
    bool running = true;
    Engine::SceneObject* shownAt = nullptr;
    Engine::Vector3 shownOffset;
    Zel::UI::BaseView::guideRunning = [&] { return running; };
    Zel::UI::BaseView::showGuideFinger = [&](Engine::SceneObject* t, Engine::Vector3 o) {
        shownAt = t;
        shownOffset = o;
    };
    view->ShowFinger(label, {0, 20, 0});
    EXPECT_EQ(shownAt, nullptr);
    EXPECT_EQ(view->FingerTarget(), nullptr);
    running = false;
    view->ShowFinger(label, {0, 20, 0});
    EXPECT_EQ(shownAt, label);
    EXPECT_EQ(shownOffset.y, 20.0f);
    EXPECT_EQ(view->FingerTarget(), label);
    Engine::SceneObject::Destroy(root);
    runtime.Step(0.0);
}

}  // namespace
