#pragma once

#include "engine/Component.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

// An object the player can drag and drop. A drag follows the finger; on release the item goes under the
// drag-and-drop container under the finger (its reparent target when set), or back under the parent it had.
// Games derive from it and override the four steps, calling the base step where they want the toolkit's
// behaviour.
class UIDragDropItem : public Component, public UIEventReceiver, public UILayoutTarget {
    ZEL_COMPONENT(UIDragDropItem)

public:
    enum class Restriction { None, Horizontal, Vertical };

    Restriction restriction = Restriction::None;
    bool interactable = true;

    bool isDragging() const { return m_dragging; }
    // The parent the item had when the drag started.
    SceneObject* originalParent() const { return m_parent.get(); }

    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

protected:
    // Begins the toolkit drag: remembers the parent and switches the item's collider off, so that the finger
    // sees what lies under the item.
    virtual void OnDragDropStart();
    // Moves the item with the finger.
    virtual void OnDragDropMove(Vector2 screenDelta);
    // Ends the drag over `surface` (the object under the finger, or null).
    virtual void OnDragDropRelease(SceneObject* surface);
    virtual void OnDragDropEnd() {}

    bool m_dragging = false;
    Ref<SceneObject> m_parent;
};

}  // namespace Engine
