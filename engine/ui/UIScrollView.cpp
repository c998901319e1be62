/*
 * Turns touches, jumps and corrections into moves of the object, with MoveRelative as the one
 * place here that shifts position and clip offset together. A drag runs from Press(true) through
 * Drag to Press(false), which pulls the content back if asked and then reports the end. Content
 * bounds and the panel's clip region are both in this object's space, so they can be compared
 * directly. A running spring is stopped before a press or a jump, since it would go on moving the
 * same object.
 */
#include "engine/ui/UIScrollView.h"

#include "engine/SceneObject.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITouch.h"

namespace Engine {

UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

UIBounds UIScrollView::bounds() const {
    SceneObject* o = gameObject();
    return o ? UIBounds::Relative(o, o) : UIBounds{};
}

bool UIScrollView::shouldMoveHorizontally() const {
    UIPanel* p = panel();
    if (!p)
        return false;
    // The margin keeps rounding from making content that fits exactly count as scrollable.
    return bounds().size().x > p->finalClipRegion().z + 0.001f;
}

bool UIScrollView::shouldMoveVertically() const {
    UIPanel* p = panel();
    if (!p)
        return false;
    return bounds().size().y > p->finalClipRegion().w + 0.001f;
}

void UIScrollView::ResetPosition() {
    // SetDragAmount counts y from the top, so the pivot's y is turned round.
    Vector2 pv = UIWidget::PivotOffset(contentPivot);
    SetDragAmount(pv.x, 1.0f - pv.y, false);
}

void UIScrollView::SetDragAmount(float x, float y, bool) {
    UIPanel* p = panel();
    SceneObject* o = gameObject();
    if (!p || !o)
        return;
    DisableSpring();
    UIBounds b = bounds();
    if (b.empty || b.min.x == b.max.x || b.min.y == b.max.y)
        return;
    Vector4 clip = p->finalClipRegion();
    float hx = clip.z * 0.5f, hy = clip.w * 0.5f;
    // Where the view's centre must sit for the content's edges to meet the view's edges.
    float left = b.min.x + hx, right = b.max.x - hx;
    float bottom = b.min.y + hy, top = b.max.y - hy;
    // Example for y: content from -1000 to 0 in a view 400 high gives top -200 and bottom -800, so
    // y = 0.5 puts the centre at -500. For content smaller than the view the two ends change
    // places, and 0 still lines up the left or top edges.
    float ox = Mathf::LerpUnclamped(left, right, x);
    float oy = Mathf::LerpUnclamped(top, bottom, y);
    // The move is the present centre minus the wanted one, because the clip offset goes the
    // opposite way. From centre -200 to -500 the content rises by 300 and the offset falls by 300.
    Vector3 move;
    if (canMoveHorizontally())
        move.x = clip.x - ox;
    if (canMoveVertically())
        move.y = clip.y - oy;
    MoveRelative(move);
}

void UIScrollView::MoveRelative(Vector3 relative) {
    SceneObject* o = gameObject();
    if (!o)
        return;
    o->localPosition(o->localPosition() + relative);
    if (UIPanel* p = panel()) {
        Vector2 off = p->clipOffset();
        // Done after the object has moved, so onClipMove listeners find position and offset
        // already in step.
        p->clipOffset({off.x - relative.x, off.y - relative.y});
    }
}

void UIScrollView::MoveAbsolute(Vector3 absolute) {
    SceneObject* o = gameObject();
    if (!o)
        return;
    // Subtracting the transformed origin cancels the object's translation and leaves only rotation
    // and scale. Under a total scale of 2/720, a world offset of 1 becomes 360 units.
    Vector3 a = o->InverseTransformPoint(absolute);
    Vector3 b = o->InverseTransformPoint(Vector3::zero());
    MoveRelative(a - b);
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    UIPanel* p = panel();
    SceneObject* o = gameObject();
    if (!p || !o)
        return false;
    UIBounds b = bounds();
    Vector2 c = p->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
    Vector3 offset(c.x, c.y, 0);
    if (!horizontal || !canMoveHorizontally())
        offset.x = 0;
    if (!vertical || !canMoveVertically())
        offset.y = 0;
    // The length is squared, so corrections up to about 0.32 units are ignored and count as
    // already in place.
    if (offset.sqrMagnitude() <= 0.1f)
        return false;
    if (instant || dragEffect == DragEffect::None) {
        DisableSpring();
        MoveRelative(offset);
    } else {
        // The spring gets a target in local position, so on this path the method returns true
        // before the content has arrived.
        SpringPanel::Begin(o, o->localPosition() + offset, 13.0f);
    }
    return true;
}

void UIScrollView::DisableSpring() {
    if (auto* s = GetComponent<SpringPanel>())
        s->enabled(false);
}

void UIScrollView::Press(bool pressed) {
    m_pressed = pressed;
    if (pressed) {
        DisableSpring();
        return;
    }
    // Cleared before the event, so isDragging() is already false for its listeners. A press
    // without a drag still restricts the content but raises no onDragFinished.
    bool wasDragging = m_dragging;
    m_dragging = false;
    if (restrictWithinPanel)
        RestrictWithinBounds(dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
    if (wasDragging)
        onDragFinished.Invoke();
}

void UIScrollView::Drag(Vector2 screenDelta) {
    SceneObject* o = gameObject();
    if (!o || !m_pressed)
        return;
    if (disableDragIfFits && !shouldMoveHorizontally() && !shouldMoveVertically())
        return;
    // The start is reported at the first accepted movement, not at the press, so a plain tap
    // raises neither drag event.
    if (!m_dragging) {
        m_dragging = true;
        onDragStarted.Invoke();
    }
    const UICamera* cam = UICamera::Main();
    Vector2 at = UITouch::Get().lastTouchPosition();
    // Both ends of the step are converted and then subtracted in the parent's space, the space
    // localPosition is measured in. The content thus keeps pace with the finger at any root scale.
    Vector3 w1 = UICamera::ScreenToWorld(cam, {at.x, at.y, 0});
    Vector3 w0 = UICamera::ScreenToWorld(cam, {at.x - screenDelta.x, at.y - screenDelta.y, 0});
    SceneObject* parent = o->parent();
    Vector3 d = parent ? parent->InverseTransformPoint(w1) - parent->InverseTransformPoint(w0) : w1 - w0;
    d.z = 0;
    if (!canMoveHorizontally())
        d.x = 0;
    if (!canMoveVertically())
        d.y = 0;
    MoveRelative(d);
}

bool UIScrollView::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "movement") {
        int m = v.Choice({"Horizontal", "Vertical", "Unrestricted"});
        if (m >= 0)
            return movement = static_cast<Movement>(m), true;
    } else if (key == "dragEffect") {
        int d = v.Choice({"None", "Momentum", "MomentumAndSpring"});
        if (d >= 0)
            return dragEffect = static_cast<DragEffect>(d), true;
    } else if (key == "restrictWithinPanel") {
        if (auto b = v.Bool())
            return restrictWithinPanel = *b, true;
    } else if (key == "disableDragIfFits") {
        if (auto b = v.Bool())
            return disableDragIfFits = *b, true;
    } else if (key == "contentPivot") {
        int p = v.Choice(
            {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
        if (p >= 0)
            return contentPivot = static_cast<UIPivot>(p), true;
    }
    return false;
}

}  // namespace Engine
