/*
 * Stands in for an on-screen keyboard by setting a static height, then checks that a view rises
 * just far enough to bring its focused input's lower edge to the keyboard's top. KeyboardMover::Do
 * attaches the mover to a view, and typing through the driver gives an input the focus. The view
 * moves on the step after a focus change and returns to its resting place when the focus goes.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInput.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/KeyboardMover.h"

namespace {

using Zel::UI::KeyboardMover;

// A 720-pixel screen, one UI unit per pixel: the view's name input's lower edge lies 40 pixels above the
// screen's bottom, its title input's at 560; a keyboard 300 pixels high covers the first.
const char* kView = R"(<layout>
  <object name="rename_view" layer="UI" pos="0,0,0">
    <UIPanel depth="0" sortingOrder="100"/>
    <object name="nameInput" pos="0,-300,0">
      <UISprite sprite="input_bg" width="300" height="40" depth="1"/>
      <UIBoxCollider/>
      <UIInput label="Label"/>
      <object name="Label"><UILabel text="" fontSize="20" depth="2"/></object>
    </object>
    <object name="titleInput" pos="0,220,0">
      <UISprite sprite="input_bg" width="300" height="40" depth="1"/>
      <UIBoxCollider/>
      <UIInput label="Label"/>
      <object name="Label"><UILabel text="" fontSize="20" depth="2"/></object>
    </object>
  </object>
</layout>)";

// Its input lies as low as nameInput, so the keyboard would cover it too. It spans x 200 to 400,
// clear of the first view's inputs at -150 to 150, so typing reaches the intended one.
const char* kOther = R"(<layout>
  <object name="other_view" layer="UI" pos="300,0,0">
    <UIPanel depth="0" sortingOrder="200"/>
    <object name="input" pos="0,-300,0">
      <UISprite sprite="input_bg" width="200" height="40" depth="1"/>
      <UIBoxCollider/>
      <UIInput label="Label"/>
      <object name="Label"><UILabel text="" fontSize="20" depth="2"/></object>
    </object>
  </object>
</layout>)";

class KeyboardMoverTest : public ::testing::Test {
protected:
    WidgetTest::WidgetWorld world;
    Engine::UIDriver driver;
    Engine::SceneObject* view = nullptr;

    void SetUp() override {
        // The height is set before any mover exists, so every lift in these tests is worked out
        // against 300.
        KeyboardMover::keyboardHeight = 300;
        view = world.Build(kView);
        world.Step();
    }
    // The focused input and the keyboard height are both static and outlive the fixture. Dropping
    // the focus and restoring -1 keeps them from leaking into later tests.
    void TearDown() override {
        if (Engine::UIInput* input = Engine::UIInput::selection())
            input->RemoveFocus();
        KeyboardMover::keyboardHeight = -1;
    }
    float Y() const { return view->localPosition().y; }
};

TEST_F(KeyboardMoverTest, LiftsTheViewWhileItsLowInputHasTheKeyboardAndPutsItBack) {
    KeyboardMover* mover = KeyboardMover::Do(view);
    ASSERT_NE(mover, nullptr);
    world.Step();
    // Having a mover is not enough to move the view; nothing has the focus yet.
    EXPECT_FLOAT_EQ(Y(), 0);

    driver.Type("ui_root/rename_view/nameInput", "abc");
    world.Step();
    EXPECT_NEAR(Y(), 260, 1e-3);  // bottom edge 40 -> 300, the keyboard's top
    // By now the edge sits at 300. Adding the lift to the current position would climb by 260 each
    // frame, and measuring the raised edge afresh would find no overlap and drop the view, so the
    // lift has to be reckoned from the resting place.
    world.Step(1.0 / 30, 5);
    EXPECT_NEAR(Y(), 260, 1e-3);  // it does not climb frame after frame
    EXPECT_TRUE(mover->IsLifted());

    Engine::UIInput::selection()->RemoveFocus();
    world.Step();
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FALSE(mover->IsLifted());
}

TEST_F(KeyboardMoverTest, AnInputAboveTheKeyboardOrInAnotherViewMovesNothing) {
    KeyboardMover::Do(view);
    Engine::SceneObject* other = world.Build(kOther);
    world.Step();
    // This input's lower edge is at 360 + 220 - 20 = 560, above the keyboard's 300, so no lift is
    // needed.
    driver.Type("ui_root/rename_view/titleInput", "x");
    world.Step();
    EXPECT_FLOAT_EQ(Y(), 0);
    // Moves the focus to an input the keyboard does cover but which is not under the mover's view,
    // so that view must ignore it.
    driver.Type("ui_root/other_view/input", "y");
    world.Step();
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(other->localPosition().y, 0);  // that view has no mover
}

TEST_F(KeyboardMoverTest, DoingItAgainWhileLiftedKeepsTheRestingPlace) {
    KeyboardMover* mover = KeyboardMover::Do(view);
    driver.Type("ui_root/rename_view/nameInput", "abc");
    world.Step();
    ASSERT_NEAR(Y(), 260, 1e-3);
    // Called while the view stands at 260. Taking that as the resting place would leave the view
    // raised once the focus goes, so the rest position must still read 0.
    EXPECT_EQ(KeyboardMover::Do(view), mover);  // the same mover, re-initialised
    EXPECT_EQ(view->GetComponents<KeyboardMover>().size(), 1u);
    EXPECT_FLOAT_EQ(mover->restPosition().y, 0);
    world.Step();
    EXPECT_NEAR(Y(), 260, 1e-3);
    Engine::UIInput::selection()->RemoveFocus();
    world.Step();
    EXPECT_FLOAT_EQ(Y(), 0);
}

}  // namespace
