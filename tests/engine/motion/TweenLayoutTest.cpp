/*
 * Builds a small object tree from layout text and checks that tween attributes reach the
 * components and that a finish handler given by name is called.
 */
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
#include "engine/motion/TweenPosition.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UILayout.h"

namespace Engine {
namespace {

class LayoutReceiver final : public Component {
    ZEL_COMPONENT(LayoutReceiver)

public:
    int done = 0;

protected:
    void Awake() override {
        RegisterMessage("OnDone", [this](const MessageArg&) { ++done; });
    }
};

TEST(TweenLayout, TweensPlacedInALayoutTakeTheirSettings) {
    Runtime rt;
    // Registration has to come before Build, which looks up the components by the element names in
    // the text.
    RegisterMotionComponents();
    ComponentRegistry::Register<LayoutReceiver>();
    EXPECT_TRUE(ComponentRegistry::Has("TweenAlpha"));
    EXPECT_TRUE(ComponentRegistry::Has("CapsuleCollider"));
    SceneObject* root = UILayout::Build(R"(<layout><object name="view">
        <LayoutReceiver/>
        <object name="card">
          <TweenScale from="0,0,0" to="1.2,1.2,1" duration="0.4" delay="0.1" method="EaseOut" enabled="false"
                      ignoreTimeScale="false" onFinished="LayoutReceiver.OnDone"/>
        </object>
        <object name="slide">
          <TweenPosition from="-20,0,0" to="0,0,0" duration="0.4" style="PingPong" curve="0,0;0.5,1;1,0"/>
        </object>
      </object></layout>)",
                                        nullptr, "test");
    ASSERT_NE(root, nullptr);
    // The receiver sits on the root object, not on the card whose tween names it in onFinished.
    auto* receiver = root->GetComponent<LayoutReceiver>();
    auto* scale = root->Find("card")->GetComponent<TweenScale>();
    ASSERT_TRUE(scale && receiver);
    // The attribute keeps the tween from playing until PlayForward is called below.
    EXPECT_FALSE(scale->enabled());
    EXPECT_FLOAT_EQ(scale->duration, 0.4f);
    EXPECT_FLOAT_EQ(scale->delay, 0.1f);
    EXPECT_EQ(scale->method, UITweener::Method::EaseOut);
    EXPECT_FALSE(scale->ignoreTimeScale);
    EXPECT_TRUE(scale->to == Vector3(1.2f, 1.2f, 1));
    auto* slide = root->Find("slide")->GetComponent<TweenPosition>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->style, UITweener::Style::PingPong);
    // At 0.25 the curve is halfway between its keys (0, 0) and (0.5, 1), which gives 0.5 with
    // straight lines between keys.
    EXPECT_NEAR(slide->animationCurve.Evaluate(0.25f), 0.5f, 1e-5);

    // Enabling plays it; the finish handler bound by name runs.
    scale->ResetToBeginning();
    scale->PlayForward();
    // The 0.1 s delay and 0.4 s duration take five frames; the sixth leaves room for rounding, and
    // the handler must still have run only once.
    rt.Step(0.1, 6);
    EXPECT_EQ(receiver->done, 1);
    EXPECT_TRUE(root->Find("card")->localScale() == Vector3(1.2f, 1.2f, 1));
}

}  // namespace
}  // namespace Engine
