/*
 * Exercises the guide overlay on top of ordinary panels: the mask, the highlighted copies, the
 * arrow, the talk bubble with its figure, and the skip label. The worlds here open a panel first
 * and ask the newhand controller for copies of its parts. Taps are sent to a screen point, so
 * whatever lies on top there receives them, and counters in the panel's handlers show what got
 * through. A frame is stepped after opening, closing or clearing before the result is tapped or
 * counted.
 */
#include <gtest/gtest.h>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/StepHelpers.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "tests/guide/newhand/NewHandWorld.h"
#include "ui/EUILayer.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace {

using namespace NewHandTest;

// A panel view with two buttons under the guide overlay.
struct OverlayWorld : NewHandWorld {
    // Clicks that reached each button's handler, whether through the real button or through its
    // copy.
    int confirmed = 0, closed = 0;
    Engine::UIDriver driver;
    Engine::SceneObject* dialog = nullptr;

    // Builds a 160 by 60 button at x within its parent. The two at -200 and 200 span -280 to -120
    // and 120 to 280, so a tap on one centre cannot reach the other.
    static void AddButton(Engine::SceneObject* parent, const char* name, float x,
                          std::function<void()> click) {
        Engine::SceneObject* b = Engine::SceneObject::Create(name, parent);
        b->localPosition({x, 0, 0});
        auto* sprite = b->AddComponent<Engine::UISprite>();
        sprite->width(160);
        sprite->height(60);
        sprite->depth(2);
        b->AddComponent<Engine::UIBoxCollider>();
        b->AddComponent<Engine::UIButton>()->onClick.Add(b, std::move(click));
    }

    // The panel is built and stepped before the overlay opens, so its parts exist when a test
    // highlights them. Settings are passed on because the overlay already opens in here, before a
    // test can change anything.
    explicit OverlayWorld(const std::string& settings = "UseNewHand,1\nFirstBattle,1\n")
        : NewHandWorld(settings) {
        dialog =
            ui->OpenView("ui/test/two_buttons", Zel::UI::EUILayer::PanelMin, [this](Engine::SceneObject* v) {
                v->AddComponent<Engine::UIPanel>();
                Engine::SceneObject* core = Engine::SceneObject::Create("core", v);
                AddButton(core, "btnConfirm", -200, [this] { ++confirmed; });
                AddButton(core, "btnClose", 200, [this] { ++closed; });
                // The title has a collider but no handler, so it gives the tests a second place to
                // tap that is not a button.
                Engine::SceneObject* title = Engine::SceneObject::Create("title", core);
                title->localPosition({0, 200, 0});
                title->AddComponent<Engine::UISprite>()->depth(2);
                title->AddComponent<Engine::UIBoxCollider>();
            });
        Step();
        newhand->OpenNewHandView();
        Step();
    }
    // Searches from the panel's root, so it gives the real object and not a copy, which hangs
    // under the overlay's core.
    Engine::SceneObject* Part(const std::string& name) const { return dialog->Find(name); }
    // A touch at the object's place on the screen, through the real hit test.
    void TapAt(const Engine::SceneObject* object) {
        driver.TapScreen(driver.ScreenPointOf(object));
        Step();
    }
};

// Over the mask only the copies take touches, and a copy does what its real object does.
TEST(NewHandView, TouchesOutsideTheCopiesAreSwallowedAndACopyRunsTheSourcesHandlers) {
    OverlayWorld world;
    ASSERT_NE(world.dialog, nullptr);
    Engine::SceneObject* copy = world.newhand->ExceptGameObject(world.Part("core/btnConfirm"));
    ASSERT_NE(copy, nullptr);
    world.Step();
    world.TapAt(world.Part("core/btnClose"));
    world.TapAt(world.Part("core/title"));
    EXPECT_EQ(world.closed, 0);
    EXPECT_EQ(world.confirmed, 0);
    world.TapAt(copy);
    EXPECT_EQ(world.confirmed, 1);
    // The copy hangs under the overlay's core, while the arrow follows the real object.
    EXPECT_EQ(copy->parent(), world.View()->core.get());
    EXPECT_EQ(world.View()->arrowObj->TargetGo(), world.Part("core/btnConfirm"));
}

// A row that takes the presses for its icon: the icon itself has no collider, or a disabled one.
struct RowWorld : OverlayWorld {
    // A tap consists of a press, a release and a click; they are counted apart because the row
    // must get each of them exactly once.
    int pressed = 0, released = 0, clicked = 0;
    Engine::SceneObject* row = nullptr;

    // iconX places the icon's root within the row. iconCollider adds a collider that is disabled
    // at once, so in neither case can the icon take a touch itself. The row sits at y -200, from
    // -240 to -160, clear of the dialog's buttons around 0.
    RowWorld(float iconX, bool iconCollider) {
        ui->OpenView("ui/test/row", Zel::UI::EUILayer::PanelMin, [&, this](Engine::SceneObject* v) {
            v->AddComponent<Engine::UIPanel>();
            row = Engine::SceneObject::Create("row", v);
            row->localPosition({0, -200, 0});
            auto* sprite = row->AddComponent<Engine::UISprite>();
            sprite->width(600);
            sprite->height(80);
            sprite->depth(2);
            Engine::UIBoxCollider::AddWidgetCollider(row);
            auto* button = row->AddComponent<Engine::UIButton>();
            button->onPress.Add(row, [this] { ++pressed; });
            button->onRelease.Add(row, [this] { ++released; });
            button->onClick.Add(row, [this] { ++clicked; });
            // A bare point inside the row, away from the icon at both -250 and 0, where only the
            // real row could take a tap.
            Engine::SceneObject::Create("end", row)->localPosition({250, 0, 0});
            Engine::SceneObject* iconRoot = Engine::SceneObject::Create("iconRoot", row);
            iconRoot->localPosition({iconX, 0, 0});
            Engine::SceneObject* icon = Engine::SceneObject::Create("icon", iconRoot);
            auto* image = icon->AddComponent<Engine::UISprite>();
            image->width(70);
            image->height(70);
            image->depth(3);
            if (iconCollider)
                icon->AddComponent<Engine::UIBoxCollider>()->enabled(false);
        });
        Step();
    }
};

// A copy whose tree takes no touches does what a tap at the real object's place does: the row under it takes
// the press, the release and the click. Outside the row nothing takes the tap.
TEST(NewHandView, ACopyOfAPartThatTakesNoTouchesPassesTheTapToWhatTakesItThere) {
    struct Case {
        float iconX;
        bool iconCollider;
        int taken;
    };
    // The row is 600 wide, so it reaches from -300 to 300. Icons at -250 and 0 have it beneath
    // them; the one at -360 is 70 wide, covers -395 to -325 and has nothing of the row there, so 0
    // is expected.
    const Case cases[] = {{-250, false, 1}, {-250, true, 1}, {0, true, 1}, {-360, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iconX) + (c.iconCollider ? " with a disabled collider" : ""));
        RowWorld world(c.iconX, c.iconCollider);
        ASSERT_NE(world.row, nullptr);
        Engine::SceneObject* copy = world.newhand->ExceptGameObject(world.row->Find("iconRoot"));
        ASSERT_NE(copy, nullptr);
        world.Step();
        world.TapAt(copy);
        EXPECT_EQ(world.pressed, c.taken);
        EXPECT_EQ(world.released, c.taken);
        EXPECT_EQ(world.clicked, c.taken);
        world.TapAt(world.row->Find("end"));  // the real row stays under the mask
        EXPECT_EQ(world.pressed, c.taken);
        world.newhand->ClearExceptGameObject();
        world.Step();
        // The same place as the copy's tap, now covered by the mask alone, so the count must not
        // move.
        world.TapAt(world.row->Find("iconRoot"));
        EXPECT_EQ(world.pressed, c.taken) << "the cleared copy takes nothing";
    }
}

// The button a guide points at for a widget of it: the widget's object when it takes the tap (a sprite on the
// button itself), otherwise the object around it (a label inside the button).
TEST(NewHandView, TheButtonOfAWidgetIsItsOwnObjectWhenItTakesTheTapElseItsParent) {
    OverlayWorld world;
    Engine::SceneObject* confirm = world.Part("core/btnConfirm");
    // The label gets neither a collider nor a button, so a tap can only belong to the object
    // around it.
    Engine::SceneObject* label = Engine::SceneObject::Create("label", confirm);
    label->AddComponent<Engine::UILabel>();
    EXPECT_EQ(Zel::NewHand::Controller::ButtonOf(confirm), confirm);
    EXPECT_EQ(Zel::NewHand::Controller::ButtonOf(label), confirm);
    EXPECT_EQ(Zel::NewHand::Controller::ButtonOf(nullptr), nullptr);
}

// A source has at most one copy at a time: asking again gives null, as does a null source, until
// that copy is cleared.
TEST(NewHandView, AnObjectIsHighlightedOnceUntilItsCopyIsCleared) {
    OverlayWorld world;
    Engine::SceneObject* button = world.Part("core/btnConfirm");
    Engine::SceneObject* first = world.newhand->ExceptGameObject(button);
    ASSERT_NE(first, nullptr);
    // The id is kept by value because first must not be read once its copy is cleared, and a new
    // object could reuse the same address.
    const auto firstId = first->InstanceId();
    EXPECT_EQ(world.newhand->ExceptGameObject(button), nullptr);
    EXPECT_EQ(world.newhand->ExceptGameObject(nullptr), nullptr);
    // Another source may be highlighted beside the first one. The extra vector shifts the arrow,
    // which is read back as its offset.
    Engine::SceneObject* other =
        world.newhand->ExceptGameObject(world.Part("core/btnClose"), Engine::Vector2{0, 80});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(world.View()->arrowObj->offset.y, 80);
    world.newhand->ClearExceptGameObject(first);
    world.Step();
    // Clearing one copy forgets only its own source; the entry of btnClose remains.
    EXPECT_EQ(world.View()->_exceptGameObjectList.size(), 1u);
    Engine::SceneObject* again = world.newhand->ExceptGameObject(button);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->InstanceId(), firstId);
    // Without an argument every copy is cleared, both the close button's and the new confirm
    // button's.
    world.newhand->ClearExceptGameObject();
    world.Step();
    EXPECT_TRUE(world.View()->_exceptCloneGameObjectList.empty());
    EXPECT_EQ(world.View()->core->childCount(), 1);  // the building spot stays
}

// A resource icon's copy keeps the icon's data and both of its tap actions; the bubble's picture is bound.
TEST(NewHandView, AnIconsCopyKeepsItsDataAndBothTapActions) {
    OverlayWorld world;
    EXPECT_TRUE(world.View()->guiderAvatar);
    Zel::UI::GameResBigView* icon = Zel::UI::GameResUtil::GetBaseResBigView(world.Part("core"), false);
    ASSERT_NE(icon, nullptr);
    world.Step();
    icon->GameResData(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 3, 10));
    int first = 0, second = 0;
    // Both actions are set before the copy is made, since the copy has to take them over from the
    // icon.
    icon->onClickAction = [&first] { ++first; };
    icon->onClickAction1 = [&second](Zel::UI::GameResBigView*) { ++second; };
    Engine::SceneObject* copy = world.newhand->ExceptGameObject(icon->gameObject());
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Zel::UI::GameResBigView>();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->onClickAction);
    ASSERT_TRUE(copied->onClickAction1);
    // Called directly instead of by a tap, so this checks the copied actions alone, not the hit
    // test.
    copied->onClickAction();
    copied->onClickAction1(copied);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(copied->GameResData().count, 10u);
}

// Without the overlay every guide operation does nothing.
TEST(NewHandView, WithoutTheOverlayTheOperationsDoNothing) {
    OverlayWorld world;
    world.newhand->CloseNewHandView();
    world.Step();
    EXPECT_EQ(world.newhand->ExceptGameObject(world.Part("core/btnConfirm")), nullptr);
    world.newhand->GuiderTalk(900001122);
    world.newhand->ShowMask(false);
    // The calls above must not bring the overlay back by themselves either.
    EXPECT_EQ(world.View(), nullptr);
}

TEST(NewHandView, TheTalkBubbleShowsItsWord) {
    OverlayWorld world;
    // The vector becomes the bubble's local position. The state is read without stepping a frame,
    // so showing the bubble must take effect at once.
    world.newhand->GuiderTalk(10040404, Engine::Vector3{100, 60, 0});
    NewHandView* view = world.View();
    ASSERT_TRUE(view->guiderObj->activeSelf());
    EXPECT_EQ(view->guiderObj->localPosition().x, 100);
    // Compared with the language table's own entry, so a changed wording does not break the test.
    EXPECT_EQ(view->guiderObj->Find("bubble/text")->GetComponent<Engine::UILabel>()->text(),
              GameBase::Language::Language::GetLanguageById(10040404));
    // Word 0 hides the bubble, while the overlay itself stays open.
    world.newhand->GuiderTalk(0);
    EXPECT_FALSE(view->guiderObj->activeSelf());
}

// The talk bubble's figure is hero 43 at its initial values, a display figure under the bubble's figure root
// drawn on the UI layer, its name and stars hidden, turning off.
TEST(NewHandView, TheBubblesFigureIsHero43AsADisplayFigure) {
    OverlayWorld world;
    NewHandView* view = world.View();
    ASSERT_TRUE(view);
    Zel::Battle::Soldier::SoldierInstance* figure = view->GuideFigure();
    ASSERT_TRUE(figure);
    EXPECT_EQ(Zel::Hero::View::HeroFigure::HeroId(figure), NewHandView::GuideFigureHeroId);
    EXPECT_EQ(figure->gameObject()->parent(), view->heroModelRootTransform.get());
    EXPECT_EQ(figure->gameObject()->layer(), Zel::Hero::View::HeroFigure::UILayer());
    auto* turn = figure->gameObject()->GetComponent<Zel::Hero::View::HeroPlayAniAndRotate>();
    ASSERT_TRUE(turn);
    // The figure is marked as a UI one and cannot be turned by dragging.
    EXPECT_FALSE(turn->isDrag);
    EXPECT_TRUE(turn->isUI);
    // The head view and its label may both be absent, and then there is no name to hide.
    // activeInHierarchy also accepts a name hidden through a parent.
    if (Zel::Battle::View::SoldierHeadView* head = figure->SoldierHeadView()) {
        if (Engine::UILabel* name = head->nameLabel.get()) {
            EXPECT_FALSE(name->gameObject()->activeInHierarchy());
        }
    }
    // Only one figure stands under the root, so asking for it in the test has not built a second.
    EXPECT_EQ(view->heroModelRootTransform->childCount(), 1);
}

// delay is the setting's text and functionOpen the running trigger, empty for none. shownAtOnce is
// the label's state after opening and also while the countdown is not yet over; shownLater is its
// state once the countdown has run undisturbed.
struct SkipCase {
    const char* delay;
    uint32_t step;
    const char* functionOpen;
    bool shownAtOnce;
    bool shownLater;
};

TEST(NewHandView, TheSkipLabelWaitsForAnIdleGuide) {
    // Step 200 keeps the label hidden even after the delay, and a delay of -1 keeps it hidden at
    // step 400. After the end there is nothing to skip, unless a function-open guide runs: then
    // the label shows at once, without waiting for the 2 seconds.
    const SkipCase cases[] = {
        {"2", 300, "", false, true},
        {"2", 200, "", false, false},
        {"-1", 400, "", false, false},
        {"2", NewHandProxy::FINISHED, "", false, false},
        {"2", NewHandProxy::FINISHED, "FUNCTION_OPEN_ARENA", true, true},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(std::string(c.delay) + " step " + std::to_string(c.step));
        NewHandWorld world(std::string("UseNewHand,1\nFirstBattle,1\nNewHandCanSkipDelayTime,") + c.delay +
                           "\n");
        // Step and trigger are set before the overlay opens, because the label is checked right
        // after the opening.
        world.proxy->CurrentStep(c.step);
        world.proxy->CurrentFunctionOpenName(c.functionOpen);
        world.newhand->OpenNewHandView();
        world.Step();
        EXPECT_EQ(world.View()->lbSkip->activeSelf(), c.shownAtOnce);
        // With a delay of 2, this makes 1.5 seconds, then the restart, then 1.5 again: 3 seconds
        // since the opening but only 1.5 since the last operation, so the label is still hidden.
        // The two frames at the end bring it to 2.5 and it appears.
        world.Step(0.5, 3);
        world.newhand->ShowMask(true);  // any operation restarts the countdown
        world.Step(0.5, 3);
        EXPECT_EQ(world.View()->lbSkip->activeSelf(), c.shownAtOnce);
        world.Step(0.5, 2);
        EXPECT_EQ(world.View()->lbSkip->activeSelf(), c.shownLater);
    }
}

// The skip label stays clear of the top right corner where the screens keep their close buttons, so a
// highlighted close button takes its tap while the label shows.
TEST(NewHandView, TheSkipLabelLeavesTheCloseButtonsSpotsFree) {
    // Positions of the button's centre within the panel's core, spread a little around the top
    // right corner.
    const Engine::Vector3 spots[] = {{590, 320, 0}, {600, 320, 0}, {580, 310, 0}, {560, 300, 0}};
    for (Engine::Vector3 spot : spots) {
        SCOPED_TRACE(std::to_string(spot.x) + "," + std::to_string(spot.y));
        OverlayWorld world("UseNewHand,1\nFirstBattle,1\nNewHandCanSkipDelayTime,0\n");
        world.proxy->CurrentFunctionOpenName("FUNCTION_OPEN_ARENA");
        // The constructor opened the overlay before the trigger was set, so it is closed and
        // opened anew under the function-open guide. The frame between lets the first view go.
        world.newhand->CloseNewHandView();
        world.Step();
        world.newhand->OpenNewHandView();
        world.Step();
        // If the label were hidden, the tap below would succeed without proving anything.
        ASSERT_TRUE(world.View()->lbSkip->activeSelf());
        Engine::SceneObject* close = world.Part("core/btnClose");
        // The button is moved before it is highlighted, so that the copy is made for the corner;
        // the click must still reach the source's counter.
        close->localPosition(spot);
        Engine::SceneObject* copy = world.newhand->ExceptGameObject(close);
        ASSERT_NE(copy, nullptr);
        world.Step();
        world.TapAt(copy);
        EXPECT_EQ(world.closed, 1);
    }
}

TEST(NewHandView, TheArrowTurnsAwayFromTheEdges) {
    OverlayWorld world;
    NewHandView* view = world.View();
    // A child of the view itself, so the positions below are measured from the overlay's own
    // origin.
    Engine::SceneObject* target = Engine::SceneObject::Create("target", view->gameObject());
    // The left edge gives 270, the right 90 and the top 180; near the bottom and in the middle the
    // arrow keeps its unturned 0.
    const std::pair<Engine::Vector3, float> cases[] = {
        {{-600, 0, 0}, 270}, {{600, 0, 0}, 90}, {{0, 300, 0}, 180}, {{0, -300, 0}, 0}, {{0, 0, 0}, 0}};
    for (auto [pos, angle] : cases) {
        // One coordinate is 0 in each case, so the sum names the other: -600 is the left edge, 300
        // the top.
        SCOPED_TRACE(pos.x + pos.y);
        target->localPosition(pos);
        view->arrowObj->TargetGo(target);
        world.Step();
        // The tolerance allows for rounding in the angle.
        EXPECT_NEAR(view->arrowObj->gameObject()->localEulerAngles().z, angle, 0.01);
    }
    // Without a target the arrow hides at once; no frame is stepped before the check.
    view->arrowObj->TargetGo(nullptr);
    EXPECT_FALSE(view->arrowObj->gameObject()->activeSelf());
}

}  // namespace
