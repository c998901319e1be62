#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UILayoutTarget.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

class UIPanel;

// Scrolls the content under its object inside the clipping panel on the same object. Moving the content moves
// the object and shifts the panel's clip offset back by as much, so the visible region stays where it is on
// screen while the content slides under it. Dragged through its own collider or a UIDragScrollView on a
// child.
class UIScrollView : public Component, public UIEventReceiver, public UILayoutTarget {
    ZEL_COMPONENT(UIScrollView)

public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    // Where the content rests after ResetPosition.
    UIPivot contentPivot = UIPivot::TopLeft;

    Event<> onDragStarted;
    Event<> onDragFinished;

    UIPanel* panel() const;
    // Bounds of the content in this object's space (computed at each call).
    UIBounds bounds() const;
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement != Movement::Horizontal; }
    // Whether the content is larger than the view along the axis (so there is something to scroll).
    bool shouldMoveHorizontally() const;
    bool shouldMoveVertically() const;
    bool isDragging() const { return m_dragging; }

    // Puts the content at its rest place (contentPivot; top-left shows the start of the list).
    void ResetPosition();
    // 0..1 along each axis: (0,0) shows the top-left of the content, (1,1) its bottom-right end.
    // The scroll bars have no visual here, so `updateScrollbars` changes nothing else.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    void MoveRelative(Vector3 relative);
    // Moves by a world-space offset.
    void MoveAbsolute(Vector3 absolute);
    // Pulls the content back inside the view (spring, or at once). Returns whether it had to.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    // Stops a spring in progress.
    void DisableSpring();
    void UpdateScrollbars() {}

    // Touch: pressing and dragging the view (screen-pixel deltas).
    void Press(bool pressed);
    void Drag(Vector2 screenDelta);
    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(Vector2 delta) override { Drag(delta); }

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

private:
    bool m_dragging = false;
    bool m_pressed = false;
};

}  // namespace Engine
