/*
 * Checks how a screen touch finds its object and what the object then hears. Tests build buttons
 * and panels under the fixture's root and touch them either by object path through UIDriver, whose
 * result tells whether the named object really got the touch, or at raw screen points through
 * UITouch. The first tests settle which collider wins, by panel order, depth, clipping, scale and
 * masks. Later ones follow a touch through press, drag, drop and release, including handlers that
 * destroy their own object, queued input and screen-wide gestures.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouch.h"
#include "tests/engine/ui/UITestSupport.h"

namespace Engine::UITests {
namespace {

class TouchTest : public UITest {
protected:
    // A panel with a button of 100 x 100 at (x, y); taps are counted per name.
    SceneObject* Button(SceneObject* parent, const std::string& name, float x, float y, int depth = 1) {
        // The sprite gets its size before FitToWidget, because the collider copies the widget's
        // size at that call.
        SceneObject* o = SceneObject::Create(name, parent);
        o->localPosition({x, y, 0});
        auto* s = o->AddComponent<UISprite>();
        s->SetDimensions(100, 100);
        s->depth(depth);
        o->AddComponent<UIBoxCollider>()->FitToWidget();
        // The handler captures the name by value, so a copy of this handler on another object
        // still counts under the original name.
        o->AddComponent<UIButton>()->onClick.Add(&taps, [this, name] { ++taps[name]; });
        return o;
    }
    SceneObject* Panel(const std::string& name, int sortingOrder, int depth) {
        SceneObject* o = SceneObject::Create(name, root);
        auto* p = o->AddComponent<UIPanel>();
        p->sortingOrder(sortingOrder);
        p->depth(depth);
        return o;
    }
    std::map<std::string, int> taps;
};

TEST_F(TouchTest, UICameraMapsScreenAndWorldThroughTheRootScale) {
    // The root maps its 720 units of height onto 2 world units, which is why positions must pass
    // through the camera or the root's inverse before being compared.
    EXPECT_FLOAT_EQ(root->localScale().x, 2.0f / 720);
    SceneObject* o = SceneObject::Create("o", root);
    o->localPosition({100, -50, 0});
    Vector3 s = UICamera::Main()->WorldToScreenPoint(o->position());
    // The screen centre is (640, 360), so a local (100, -50) lands on (740, 310).
    EXPECT_NEAR(s.x, 740, 1e-3);
    EXPECT_NEAR(s.y, 310, 1e-3);
    Vector3 back = root->InverseTransformPoint(UICamera::Main()->ScreenToWorldPoint(s));
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, -50, 1e-3);
    auto corners = UICamera::Main()->worldCorners();
    EXPECT_NEAR(root->InverseTransformPoint(corners[0]).x, -640, 1e-3);
    EXPECT_NEAR(root->InverseTransformPoint(corners[2]).y, 360, 1e-3);
    // On a taller screen the same layout covers the same share of it.
    UICamera::SetScreenSize(2560, 1440);
    s = UICamera::Main()->WorldToScreenPoint(o->position());
    // Twice the screen height doubles the pixel position, 740 to 1480, with no change to the
    // layout.
    EXPECT_NEAR(s.x, 1480, 1e-3);
}

TEST_F(TouchTest, TheTopColliderTakesTheTouch) {
    SceneObject* low = Panel("low", 100, 5);
    SceneObject* high = Panel("high", 200, 0);
    Button(low, "under", 0, 0, 50);
    Button(high, "over", 0, 0, 1);
    Button(low, "beside", 200, 0);
    UIDriver ui;
    // The higher sorting order beats the panel and widget depths, although "under" has the larger
    // value in both. The touch is still delivered, to "over", so that button counts 2 taps below:
    // this one and its own.
    EXPECT_FALSE(ui.Tap("ui_root/low/under"));
    EXPECT_TRUE(ui.Tap("ui_root/high/over"));
    EXPECT_TRUE(ui.Tap("ui_root/low/beside"));
    EXPECT_EQ(taps, (std::map<std::string, int>{{"over", 2}, {"beside", 1}}));
    // Within one panel the widget depth decides; a disabled collider lets the touch through.
    high->Find("over")->GetComponent<UIBoxCollider>()->enabled(false);
    EXPECT_TRUE(ui.Tap("ui_root/low/under"));
    EXPECT_EQ(taps["under"], 1);
    EXPECT_TRUE(UITouch::Get().IsHitUI(Screen(0, 0)));
    // "beside" reaches only from 150 to 250 across, so nothing lies under this point.
    EXPECT_FALSE(UITouch::Get().IsHitUI(Screen(500, 300)));
}

// A card scaled flat on z (its transform has no inverse) is still touched only within its own box, at its
// scale; one squashed flat on x takes no touch at all.
TEST_F(TouchTest, AWidgetScaledFlatOnZTakesTouchesOnlyOnItsBox) {
    SceneObject* layer = Panel("cards", 100, 0);
    SceneObject* card = Button(layer, "card", 200, 100);
    // Half scale shrinks the 100-unit box to 50, so the card covers x 175 to 225 and y 75 to 125.
    // The tap at (220, 120) is inside it; the one at x 240 would count only if the scale were
    // ignored.
    card->localScale({0.5f, 0.5f, 0});
    card->localPosition({200, 100, -300});
    UITouch::Get().Tap(Screen(200, 100));
    UITouch::Get().Tap(Screen(220, 120));  // inside the half-size box
    UITouch::Get().Tap(Screen(240, 100));  // inside the unscaled box only
    UITouch::Get().Tap(Screen(-200, -200));
    EXPECT_EQ(taps["card"], 2);
    // With no width left, even a tap on the exact centre must miss.
    card->localScale({0, 1, 0});
    UITouch::Get().Tap(Screen(200, 100));
    EXPECT_EQ(taps["card"], 2);
}

TEST_F(TouchTest, AClippedPanelOnlyTakesTouchesInsideItsRegion) {
    SceneObject* list = Panel("list", 100, 0);
    auto* p = list->GetComponent<UIPanel>();
    p->clipping = UIPanel::Clipping::SoftClip;
    // The region covers y -50 to 50 and the row y 30 to 130. The tap at 40 lies in both; the one
    // at 70 is on the row's collider but clipped away.
    p->baseClipRegion({0, 0, 100, 100});
    Button(list, "row", 0, 80);  // half outside the region
    UITouch::Get().Tap(Screen(0, 40));
    UITouch::Get().Tap(Screen(0, 70));
    EXPECT_EQ(taps["row"], 1);
}

// The guide mask: a full-screen collider on layer 720 swallows every touch; a copy of the highlighted button
// placed above it takes the touches on it and runs the real button's handlers.
TEST_F(TouchTest, AMaskBlocksEveryTouchButTheHighlightedCopy) {
    SceneObject* view = Panel("main_view", 100, 0);
    SceneObject* btnHero = Button(view, "btnHero", -200, 0);
    Button(view, "btnBag", 200, 0);
    SceneObject* guide = Open("layouts/mask_view");
    ASSERT_NE(guide, nullptr);
    UIDriver ui;
    EXPECT_FALSE(ui.Tap("ui_root/main_view/btnHero"));
    EXPECT_FALSE(ui.Tap("ui_root/main_view/btnBag"));
    EXPECT_TRUE(taps.empty());

    SceneObject* core = guide->Find("core");
    SceneObject* copy = SceneObject::Instantiate(btnHero, core);
    // Set in world space because the copy has a different parent from the button it covers.
    copy->position(btnHero->position());
    // Assigning the whole handler list makes the copy run the real button's handlers, which is why
    // the tap is counted under "btnHero" and not under the clone's name.
    copy->GetComponent<UIButton>()->onClick = btnHero->GetComponent<UIButton>()->onClick;
    EXPECT_TRUE(ui.Tap("ui_root/newhand_view/core/btnHero(Clone)"));
    EXPECT_FALSE(ui.Tap("ui_root/main_view/btnBag"));
    EXPECT_EQ(taps, (std::map<std::string, int>{{"btnHero", 1}}));

    // An almost transparent mask still swallows touches; a hidden one does not.
    EXPECT_FLOAT_EQ(guide->Find("mask")->GetComponent<UISprite>()->alpha(), 0.01f);
    // Hiding the mask takes its collider out of the search, so the button below gets the touch
    // again.
    guide->Find("mask")->SetActive(false);
    EXPECT_TRUE(ui.Tap("ui_root/main_view/btnBag"));
    EXPECT_EQ(taps["btnBag"], 1);
}

TEST_F(TouchTest, PressReleaseClickAndDoubleClickReachTheTrigger) {
    SceneObject* b = Button(root, "b", 0, 0);
    auto* trigger = b->AddComponent<UIEventTrigger>();
    std::vector<std::string> seen;
    // Makes one recording handler per event; the captured pointer stays valid because the names
    // are string literals.
    auto note = [&seen](const char* what) { return [&seen, what] { seen.emplace_back(what); }; };
    trigger->onPress.Add(&seen, note("press"));
    trigger->onRelease.Add(&seen, note("release"));
    trigger->onClick.Add(&seen, note("click"));
    trigger->onDoubleClick.Add(&seen, note("double"));
    trigger->onDragStart.Add(&seen, note("dragStart"));
    trigger->onDragEnd.Add(&seen, note("dragEnd"));
    UIDriver ui;
    ui.Tap("ui_root/b");
    runtime.Step(1.0);  // long enough apart: two single clicks
    // No frame runs between these two taps, so they count as a double click. The second still
    // reports its ordinary click first, then "double".
    ui.Tap("ui_root/b");
    ui.Tap("ui_root/b");
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "click", "press", "release", "click",
                                              "press", "release", "click", "double"}));
    seen.clear();
    ui.Drag("ui_root/b", {30, 0});  // a drag off its collider's centre is no click
    // The pointer moves 30 units and is still inside the 100-unit box, yet the drag cancels the
    // click. The drag ends before the release is reported.
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "dragStart", "dragEnd", "release"}));
}

TEST_F(TouchTest, ADisabledButtonDoesNotReactAndShowsItsDisabledLook) {
    SceneObject* b = Button(root, "b", 0, 0);
    auto* button = b->GetComponent<UIButton>();
    auto* sprite = b->GetComponent<UISprite>();
    // The sprite in place before disabling is the one that must come back when the button is
    // enabled again.
    sprite->spriteName("bth_3_3");
    button->disabledSprite = "bth_3_2";
    button->disabledColor = Color(0, 1, 1, 1);
    int pressed = 0;
    button->onPress.Add(&pressed, [&pressed] { ++pressed; });
    button->isEnabled(false);
    // The look changes at the call itself; no frame has to run first.
    EXPECT_EQ(sprite->spriteName(), "bth_3_2");
    EXPECT_EQ(sprite->color(), Color(0, 1, 1, 1));
    UIDriver ui;
    EXPECT_FALSE(ui.Tap("ui_root/b"));
    EXPECT_EQ(taps["b"], 0);
    // A disabled button must suppress its press as well as its click.
    EXPECT_EQ(pressed, 0);
    button->isEnabled(true);
    EXPECT_EQ(sprite->spriteName(), "bth_3_3");
    EXPECT_EQ(sprite->color(), Color::white());
    EXPECT_TRUE(ui.Tap("ui_root/b"));
    EXPECT_EQ(taps["b"], 1);
    EXPECT_EQ(pressed, 1);
}

TEST_F(TouchTest, PressScaleHoldsWhileThePressLasts) {
    SceneObject* b = Button(root, "b", 0, 0);
    b->GetComponent<UIButton>()->pressScale = true;
    UIDriver ui;
    // Press and release are sent separately so that the scale can be read while the touch is held.
    ui.Press("ui_root/b");
    EXPECT_NEAR(b->localScale().x, 1.05f, 1e-6);
    ui.Release("ui_root/b");
    EXPECT_NEAR(b->localScale().x, 1.0f, 1e-6);
}

// Seats as containers: an item dropped on a seat moves under it; dropped elsewhere it goes back.
class SeatItem : public UIDragDropItem {
    ZEL_COMPONENT(SeatItem)

public:
    std::vector<std::string> steps;

protected:
    void OnDragDropStart() override {
        steps.push_back("start");
        UIDragDropItem::OnDragDropStart();
    }
    void OnDragDropRelease(SceneObject* surface) override {
        // The surface is null when nothing lies under the release point, so it is checked before
        // its name is read.
        steps.push_back(std::string("release:") + (surface ? surface->name() : "none"));
        UIDragDropItem::OnDragDropRelease(surface);
        // Runs after the base call has settled the parent, so the item is centred on whichever
        // seat it ended up under.
        gameObject()->localPosition({0, 0, 0});
    }
};

TEST_F(TouchTest, DragAndDropIntoAContainerAndBack) {
    auto seat = [&](const std::string& name, float x) {
        SceneObject* s = SceneObject::Create(name, root);
        s->localPosition({x, 0, 0});
        s->AddComponent<UISprite>()->SetDimensions(120, 120);
        s->AddComponent<UIBoxCollider>()->FitToWidget();
        s->AddComponent<UIDragDropContainer>();
        return s;
    };
    SceneObject* seat0 = seat("seat0", -200);
    SceneObject* seat1 = seat("seat1", 200);
    SceneObject* item = SceneObject::Create("item", seat0);
    auto* sprite = item->AddComponent<UISprite>();
    sprite->SetDimensions(80, 80);
    // The item overlaps its seat, so it has to be in front for the press to pick it up instead of
    // the seat.
    sprite->depth(5);
    item->AddComponent<UIBoxCollider>()->FitToWidget();
    auto* drag = item->AddComponent<SeatItem>();

    UIDriver ui;
    EXPECT_TRUE(ui.DragTo("ui_root/seat0/item", "ui_root/seat1"));
    EXPECT_EQ(item->parent(), seat1);
    EXPECT_EQ(item->position(), seat1->position());
    // The item must be touchable again after a drop, or the second drag could not pick it up.
    EXPECT_TRUE(item->GetComponent<UIBoxCollider>()->enabled());
    EXPECT_EQ(drag->steps, (std::vector<std::string>{"start", "release:seat1"}));

    // Released over nothing: back under the seat it came from.
    drag->steps.clear();
    // From (200, 0) this ends at (200, 250), well outside the seat, which reaches only 60 units
    // from its centre.
    EXPECT_TRUE(ui.Drag("ui_root/seat1/item", {0, 250}));
    EXPECT_EQ(item->parent(), seat1);
    EXPECT_EQ(drag->steps, (std::vector<std::string>{"start", "release:none"}));
    EXPECT_FALSE(drag->isDragging());
}

TEST_F(TouchTest, ListenerReportsTheObjectAndTheDragOver) {
    SceneObject* a = Button(root, "a", -100, 0);
    SceneObject* b = Button(root, "b", 100, 0);
    std::vector<std::string> seen;
    UIEventListener::Get(a)->onPress.Add(
        &seen, [&seen](SceneObject* o, bool down) { seen.push_back(o->name() + (down ? " down" : " up")); });
    UIEventListener::Get(b)->onDragOver.Add(&seen, [&seen](SceneObject* o, SceneObject* dragged) {
        seen.push_back(dragged->name() + " over " + o->name());
    });
    UIEventListener::Get(b)->onDrop.Add(&seen, [&seen](SceneObject* o, SceneObject* dragged) {
        seen.push_back(dragged->name() + " dropped on " + o->name());
    });
    UIDriver ui;
    ui.DragTo("ui_root/a", "ui_root/b");
    // The release reaches the dragged object before the drop reaches the one under it, so a drop
    // handler can count on the press being over.
    EXPECT_EQ(seen, (std::vector<std::string>{"a down", "a over b", "a up", "a dropped on b"}));
    EXPECT_NEAR(UITouch::Get().lastTouchPosition().x, 740, 1e-3);
}

TEST_F(TouchTest, AHandlerMayDestroyItsObjectWhileTheTouchIsBeingDelivered) {
    SceneObject* a = Button(root, "a", -100, 0);
    a->GetComponent<UIButton>()->onPress.Add(a, [a] { SceneObject::DestroyImmediate(a); });
    // Added after the button, so it would hear the press second; the destruction in between must
    // stop delivery to it.
    auto* trigger = a->AddComponent<UIEventTrigger>();
    int after = 0;
    trigger->onPress.Add(&after, [&after] { ++after; });
    SceneObject* b = Button(root, "b", 100, 0);
    // The button's parent is the root, so this handler removes the entire tree, the button
    // included.
    b->GetComponent<UIButton>()->onClick.Add(b, [b] { SceneObject::DestroyImmediate(b->parent()); });
    UIDriver ui;
    // The tap still counts as delivered, although its target is gone by the time it ends.
    EXPECT_TRUE(ui.Tap("ui_root/a"));
    EXPECT_EQ(ui.Find("ui_root/a"), nullptr);
    EXPECT_EQ(after, 0);           // the object went before its trigger heard the press
    ui.Drag("ui_root/b", {3, 0});  // a small move, still a click, that destroys the whole UI
    EXPECT_EQ(ui.Find("ui_root"), nullptr);
    // With no UI left a touch must find nothing and still end properly, leaving no press behind.
    UITouch::Get().Tap(Screen(0, 0));
    EXPECT_FALSE(UITouch::Get().isPressed());
}

TEST_F(TouchTest, QueuedTouchesArriveInTheNextFramesInputPhase) {
    Button(root, "b", 0, 0);
    UITouch& touch = UITouch::Get();
    // Queued touches only wait here, so the count stays 0 until a frame runs. The press and
    // release then make one click and the tap another, which gives 2.
    touch.Queue(UITouch::Kind::Press, Screen(0, 0));
    touch.Queue(UITouch::Kind::Release, Screen(0, 0));
    touch.Queue(UITouch::Kind::Tap, Screen(0, 0));
    EXPECT_EQ(taps["b"], 0);
    runtime.Step(1.0 / 30);
    EXPECT_EQ(taps["b"], 2);
    EXPECT_EQ(touch.queued(), 0u);
}

TEST_F(TouchTest, GesturesReportTapsDragsAndPinches) {
    std::vector<std::string> seen;
    UITouch& touch = UITouch::Get();
    touch.onTap.Add(&seen, [&seen](Vector2 p) { seen.push_back("tap " + std::to_string(int(p.x))); });
    touch.onTouchMove.Add(
        &seen, [&seen](Vector2, Vector2 d) { seen.push_back("move " + std::to_string(int(d.x))); });
    float pinch = 0;
    Vector2 center;
    touch.onPinch.Add(&seen, [&pinch, &center](float d, Vector2 c) {
        pinch += d;
        center = c;
    });
    touch.Tap({100, 100});
    // 60 pixels in 2 steps report two moves of 30 each, and no tap.
    touch.Drag({100, 100}, {160, 100}, 2);
    // The distance shrinks from 100 to 40 over 4 steps. The handler sums the changes, so the total
    // is -60 however they are split, and the pinch adds no moves or taps to the list.
    touch.Pinch({640, 360}, 100, 40, 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"tap 100", "move 30", "move 30"}));
    EXPECT_FLOAT_EQ(pinch, -60);
    EXPECT_EQ(center, (Vector2{640, 360}));
    EXPECT_FALSE(touch.isPressed());
}

}  // namespace
}  // namespace Engine::UITests
