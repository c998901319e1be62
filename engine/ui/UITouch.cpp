/*
 * Turns touch points into hit tests and event calls on the objects under them. Queued touches are
 * replayed in the input phase through the same Press, Move and Release that injected ones call
 * directly. Press picks the target, Move turns enough movement into a drag, and Release ends the
 * drag and decides between click and drop. Raycasts gather candidates by walking the scene tree
 * once per camera. Objects are held by Ref between calls, since handlers may destroy them.
 */
#include "engine/ui/UITouch.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

namespace {

struct Candidate {
    UITouch::Hit hit;
    std::tuple<int, int, int, int> key;  // sorting order, panel depth, widget depth, tree order
};

// An object with its own widget uses that depth. Otherwise the lowest enabled widget below it
// counts, so depths 7 and 3 give 3, and with none the result is 0.
int WidgetDepthOf(const SceneObject* o) {
    if (auto* w = o->GetComponent<UIWidget>())
        return w->raycastDepth();
    int depth = INT_MAX;
    for (UIWidget* w : o->GetComponentsInChildren<UIWidget>())
        if (w->enabled())
            depth = std::min(depth, w->raycastDepth());
    return depth == INT_MAX ? 0 : depth;
}

// Each panel from the object itself up to the root must show the point, so nested clipping areas
// combine.
bool InsideClipping(const SceneObject* o, Vector3 world) {
    for (const SceneObject* p = o; p; p = p->parent())
        if (auto* panel = p->GetComponent<UIPanel>(); panel && !panel->IsVisible(world))
            return false;
    return true;
}

// Visits parents before children and shares one counter over all roots, which makes later objects
// rank higher on equal depths. An inactive object hides its whole subtree, while a layer outside
// the camera's mask skips only the object itself.
void Collect(SceneObject* o, UICamera* cam, Vector2 screen, int& order, std::vector<Candidate>& out) {
    if (!o->activeInHierarchy() || o->destroying())
        return;
    ++order;
    if (cam == nullptr || (cam->eventReceiverMask & (1u << (o->layer() & 31))) != 0) {
        for (UIBoxCollider* c : o->GetComponents<UIBoxCollider>()) {
            if (!c->isActiveAndEnabled())
                continue;
            Vector3 world = UICamera::ScreenToWorld(cam, {screen.x, screen.y, 0});
            if (!c->Contains(world) || !InsideClipping(o, world))
                continue;
            UIPanel* panel = o->GetComponentInParent<UIPanel>();
            Candidate cand;
            cand.hit = {o, c, cam, world};
            // INT_MIN ranks objects without a panel below those in one.
            cand.key = {panel ? panel->sortingOrder() : INT_MIN, panel ? panel->depth() : INT_MIN,
                        WidgetDepthOf(o), order};
            out.push_back(cand);
            // One hit per object is enough, so its remaining colliders are not tried.
            break;
        }
    }
    for (size_t i = 0; i < o->children().size(); ++i)
        Collect(o->children()[i].get(), cam, screen, order, out);
}

}  // namespace

UITouch::UITouch() {
    // The hook captures this, so the destructor has to remove it while a Runtime still exists.
    m_hook = Runtime::Current().AddHook(Runtime::Phase::Input, [this] { DeliverQueued(); });
}

UITouch::~UITouch() {
    if (Runtime* rt = Runtime::TryCurrent())
        rt->RemoveHook(m_hook);
}

UITouch& UITouch::Get() {
    return Runtime::Current().Service<UITouch>();
}

void UITouch::DeliverQueued() {
    std::vector<Queued> batch;
    batch.swap(m_queued);  // touches queued by the handlers wait for the next frame
    for (const Queued& q : batch) {
        switch (q.kind) {
            case Kind::Press:
                Press(q.point);
                break;
            case Kind::Move:
                Move(q.point);
                break;
            case Kind::Release:
                Release(q.point);
                break;
            case Kind::Tap:
                Tap(q.point);
                break;
        }
    }
}

std::vector<UITouch::Hit> UITouch::RaycastAll(Vector2 screen) const {
    std::vector<Hit> out;
    std::vector<UICamera*> cams = UICamera::All();
    // With no camera at all, a single pass with a null one still tests the tree, without a layer
    // mask.
    if (cams.empty())
        cams.push_back(nullptr);
    for (UICamera* cam : cams) {
        std::vector<Candidate> found;
        int order = 0;
        for (SceneObject* root : SceneObject::Roots()) Collect(root, cam, screen, order, found);
        // Sorting happens within one camera, so the order of UICamera::All outranks every depth: a
        // hit from an earlier camera precedes any hit from a later one.
        std::stable_sort(found.begin(), found.end(),
                         [](const Candidate& a, const Candidate& b) { return a.key > b.key; });
        for (auto& c : found) out.push_back(c.hit);
    }
    return out;
}

std::optional<UITouch::Hit> UITouch::Raycast(Vector2 screen) const {
    auto all = RaycastAll(screen);
    if (all.empty())
        return std::nullopt;
    return all.front();
}

SceneObject* UITouch::HitTest(Vector2 screen) const {
    auto hit = Raycast(screen);
    return hit ? hit->object : nullptr;
}

template <class F>
void UITouch::Send(const Ref<SceneObject>& target, F&& f) {
    SceneObject* object = target.get();
    if (!object || !object->activeInHierarchy())
        return;
    std::vector<Ref<Component>> receivers;
    // The components are copied as Refs first, because a handler may add or remove some during the
    // loop. Those added meanwhile are not told.
    for (auto& c : object->components()) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        // A handler may destroy the object, or deactivate it, while its components are being told.
        if (!target || !object->activeInHierarchy())
            return;
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled())
            continue;
        if (auto* receiver = dynamic_cast<UIEventReceiver*>(c))
            f(receiver);
    }
}

void UITouch::selectedObject(SceneObject* object) {
    if (m_selected == object)
        return;
    Ref<SceneObject> old = m_selected;
    Ref<SceneObject> next(object);
    // Stored before anyone is told, so handlers already read the new selection, and selecting the
    // same object again from one returns at once.
    m_selected = next;
    Send(old, [](UIEventReceiver* r) { r->OnSelect(false); });
    Send(next, [](UIEventReceiver* r) { r->OnSelect(true); });
}

void UITouch::Press(Vector2 screen) {
    // A second press without a release first ends the old touch at its last position, so that its
    // target still gets its closing events.
    if (m_down)
        Release(m_pos);
    m_pos = m_pressPos = screen;
    m_delta = {};
    m_down = true;
    m_dragStarted = false;
    m_maxMove = 0;
    m_over = nullptr;
    // Raised before the hit test, so changes the handler makes to the scene count for this touch.
    onTouchStart.Invoke(screen);
    Ref<SceneObject> hit(HitTest(screen));
    m_pressed = hit;
    // A press on empty space passes null here and clears the selection.
    selectedObject(hit.get());
    Send(hit, [](UIEventReceiver* r) { r->OnHover(true); });
    Send(hit, [](UIEventReceiver* r) { r->OnPress(true); });
}

void UITouch::Move(Vector2 screen) {
    m_delta = screen - m_pos;
    m_pos = screen;
    onTouchMove.Invoke(screen, m_delta);
    if (!m_down)
        return;
    // Holds the farthest distance from the press point, so moving back does not make a click
    // possible again.
    m_maxMove = std::max(m_maxMove, (screen - m_pressPos).magnitude());
    Ref<SceneObject> pressed = m_pressed;
    if (!pressed)
        return;
    Vector2 delta = m_delta;
    // With a threshold of 5, moves from 0 to 4 and then 7 start the drag on the second one, which
    // reports 7 instead of 3. As 7 is within the click threshold of 10, releasing over the same
    // object still clicks.
    if (!m_dragStarted && m_maxMove > dragThreshold) {
        m_dragStarted = true;
        delta = screen - m_pressPos;  // the movement before the drag started counts too
        Send(pressed, [](UIEventReceiver* r) { r->OnDragStart(); });
    }
    if (!m_dragStarted)
        return;
    Send(pressed, [delta](UIEventReceiver* r) { r->OnDrag(delta); });
    Ref<SceneObject> over(HitTest(screen));
    if (over != m_over) {
        Ref<SceneObject> old = m_over;
        m_over = over;
        Send(old, [&pressed](UIEventReceiver* r) { r->OnDragOut(pressed.get()); });
        Send(over, [&pressed](UIEventReceiver* r) { r->OnDragOver(pressed.get()); });
    }
}

void UITouch::Release(Vector2 screen) {
    if (!m_down)
        return;
    // A release elsewhere counts as a last move, so its distance enters the drag and click checks
    // below.
    if (!(screen == m_pos))
        Move(screen);
    m_pos = screen;
    m_down = false;
    onTouchEnd.Invoke(screen);
    Ref<SceneObject> pressed = m_pressed;
    bool dragged = m_dragStarted;
    m_dragStarted = false;
    if (dragged) {
        Send(m_over, [&pressed](UIEventReceiver* r) { r->OnDragOut(pressed.get()); });
        Send(pressed, [](UIEventReceiver* r) { r->OnDragEnd(); });
    }
    Send(pressed, [](UIEventReceiver* r) { r->OnPress(false); });
    Send(pressed, [](UIEventReceiver* r) { r->OnHover(false); });
    // Tested after the closing events, so the click or drop goes by the scene as their handlers
    // left it.
    Ref<SceneObject> under(HitTest(screen));
    if (pressed && under == pressed && m_maxMove <= clickThreshold) {
        double now = Time::realtimeSinceStartup();
        bool twice = m_lastClick == pressed && now - m_lastClickTime <= doubleClickTime;
        // Forgetting the object after a double click makes a third quick click a single one.
        // Clicks at 0, 0.2 and 0.4 seconds give click, click with double click, click.
        m_lastClick = twice ? Ref<SceneObject>() : pressed;
        m_lastClickTime = now;
        Send(pressed, [](UIEventReceiver* r) { r->OnClick(); });
        if (twice)
            Send(pressed, [](UIEventReceiver* r) { r->OnDoubleClick(); });
    } else if (dragged && under && pressed) {
        Send(under, [&pressed](UIEventReceiver* r) { r->OnDrop(pressed.get()); });
    }
    // Depends on distance alone, so it also fires where nothing was hit.
    if (m_maxMove <= clickThreshold)
        onTap.Invoke(screen);
    m_pressed = nullptr;
    m_over = nullptr;
}

void UITouch::Tap(Vector2 screen) {
    Press(screen);
    Release(screen);
}

void UITouch::Drag(Vector2 from, Vector2 to, int steps) {
    steps = std::max(steps, 1);
    Press(from);
    // From 0 to 100 in 5 steps moves by 20 each time; the last step lands on the end point before
    // the release.
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
}

void UITouch::Pinch(Vector2 center, float fromDistance, float toDistance, int steps) {
    steps = std::max(steps, 1);
    float last = fromDistance;
    for (int i = 1; i <= steps; ++i) {
        float d = fromDistance + (toDistance - fromDistance) * (static_cast<float>(i) / steps);
        // Reports the change since the previous step, not the total: 100 to 200 in 5 steps raises
        // 20 five times, and closing fingers give negative values.
        onPinch.Invoke(d - last, center);
        last = d;
    }
}

}  // namespace Engine
