// The hero steps' tab copy: a tap that turns it on and the next that turns it off both reach the step.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/UIToggle.h"
#include "guide/newhand/HeroDetailGuide.h"
#include "tests/guide/newhand/NewHandWorld.h"

namespace {

TEST(HeroDetailGuide, EveryChangeOfTheTabCopyCallsTheStep) {
    NewHandTest::NewHandWorld world;
    Engine::SceneObject* tab = Engine::SceneObject::Create("tab", world.root);
    auto* copy = tab->AddComponent<Engine::UIToggle>();
    copy->group = 0;
    world.Step();
    int before = 0, calls = 0;
    copy->onChange.Add(&before, [&before](Engine::UIToggle*) { ++before; });
    Zel::NewHand::Controller::CallOnEveryChange(copy, [&calls] { ++calls; });
    copy->Set(true);
    EXPECT_EQ(calls, 1);
    copy->Set(false);
    EXPECT_EQ(calls, 2) << "turning the copy off reruns the tab handler too";
    copy->Set(true);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(before, 0) << "the copy's own change entries are replaced";
    Zel::NewHand::Controller::CallOnEveryChange(nullptr, [&calls] { ++calls; });
    EXPECT_EQ(calls, 3);
}

}  // namespace
