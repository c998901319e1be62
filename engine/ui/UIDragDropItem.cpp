/*
 * Carries an object along with the finger and settles it under a new parent on release. The touch
 * callbacks check the state and pass the work to the overridable steps: start, move, release, end.
 * m_dragging links them: the base start step sets it, and moves and the release are ignored while
 * it is false. The release step picks the destination, reparents the item and lets the grids and
 * tables involved lay out again.
 */
#include "engine/ui/UIDragDropItem.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITouch.h"

namespace Engine {

namespace {
void RepositionLayout(SceneObject* o) {
    if (!o)
        return;
    if (auto* g = o->GetComponent<UIGrid>())
        g->Reposition();
    if (auto* t = o->GetComponent<UITable>())
        t->Reposition();
}
}  // namespace

void UIDragDropItem::OnDragStart() {
    if (!interactable || !enabled())
        return;
    OnDragDropStart();
}

void UIDragDropItem::OnDrag(Vector2 delta) {
    if (m_dragging)
        OnDragDropMove(delta);
}

// Checks only m_dragging, so a drag that has begun still finishes if the item stops being
// interactable meanwhile.
void UIDragDropItem::OnDragEnd() {
    if (!m_dragging)
        return;
    UITouch& touch = UITouch::Get();
    // The hit test runs before the release step turns the item's collider back on; otherwise the
    // item itself could be found under the finger.
    OnDragDropRelease(touch.HitTest(touch.lastTouchPosition()));
}

void UIDragDropItem::OnDragDropStart() {
    SceneObject* o = gameObject();
    if (!o)
        return;
    m_dragging = true;
    m_parent = o->parent();
    if (auto* c = GetComponent<UIBoxCollider>())
        c->enabled(false);
}

void UIDragDropItem::OnDragDropMove(Vector2 delta) {
    SceneObject* o = gameObject();
    if (!o)
        return;
    if (restriction == Restriction::Horizontal)
        delta.y = 0;
    if (restriction == Restriction::Vertical)
        delta.x = 0;
    const UICamera* cam = UICamera::Main();
    Vector2 at = UITouch::Get().lastTouchPosition();
    // Both ends of the finger's move are converted and subtracted, which turns the screen delta
    // into a world offset. The item moves by that offset and so keeps its distance from the finger
    // instead of jumping to it.
    Vector3 w1 = UICamera::ScreenToWorld(cam, {at.x, at.y, 0});
    Vector3 w0 = UICamera::ScreenToWorld(cam, {at.x - delta.x, at.y - delta.y, 0});
    Vector3 d = w1 - w0;
    d.z = 0;
    o->position(o->position() + d);
}

void UIDragDropItem::OnDragDropRelease(SceneObject* surface) {
    SceneObject* o = gameObject();
    m_dragging = false;
    if (!o)
        return;
    if (auto* c = GetComponent<UIBoxCollider>())
        c->enabled(true);
    // Read before SetParent, because the layout the item leaves must be repositioned too.
    SceneObject* oldParent = o->parent();
    UIDragDropContainer* container = surface ? surface->GetComponentInParent<UIDragDropContainer>() : nullptr;
    SceneObject* destination = nullptr;
    if (container) {
        destination =
            container->reparentTarget.get() ? container->reparentTarget.get() : container->gameObject();
    } else {
        destination = m_parent.get();
    }
    // A destination inside the item itself would make a loop in the hierarchy, so the item then
    // keeps its current parent. The same happens when there is no destination.
    if (destination && !destination->IsChildOf(o)) {
        o->SetParent(destination, true);
        Vector3 p = o->localPosition();
        o->localPosition({p.x, p.y, 0});
    }
    RepositionLayout(o->parent());
    if (oldParent != o->parent())
        RepositionLayout(oldParent);
    OnDragDropEnd();
}

bool UIDragDropItem::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "restriction") {
        int r = v.Choice({"None", "Horizontal", "Vertical"});
        if (r >= 0)
            return restriction = static_cast<Restriction>(r), true;
    } else if (key == "interactable") {
        if (auto b = v.Bool())
            return interactable = *b, true;
    }
    return false;
}

}  // namespace Engine
