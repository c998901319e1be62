#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIEventReceiver.h"

namespace Engine {

// Touch events of its object as delegates that carry the object (and the event's data), for code that binds
// handlers to objects it creates.
class UIEventListener : public Component, public UIEventReceiver {
    ZEL_COMPONENT(UIEventListener)

public:
    Event<SceneObject*> onClick;
    Event<SceneObject*> onDoubleClick;
    Event<SceneObject*, bool> onPress;
    Event<SceneObject*, bool> onHover;
    Event<SceneObject*, bool> onSelect;
    Event<SceneObject*> onDragStart;
    Event<SceneObject*, Vector2> onDrag;
    Event<SceneObject*> onDragEnd;
    Event<SceneObject*, SceneObject*> onDragOver;
    Event<SceneObject*, SceneObject*> onDragOut;
    Event<SceneObject*, SceneObject*> onDrop;

    // The listener of an object, added when missing.
    static UIEventListener* Get(SceneObject* object);

    void OnClick() override { onClick.Invoke(gameObject()); }
    void OnDoubleClick() override { onDoubleClick.Invoke(gameObject()); }
    void OnPress(bool pressed) override { onPress.Invoke(gameObject(), pressed); }
    void OnHover(bool over) override { onHover.Invoke(gameObject(), over); }
    void OnSelect(bool selected) override { onSelect.Invoke(gameObject(), selected); }
    void OnDragStart() override { onDragStart.Invoke(gameObject()); }
    void OnDrag(Vector2 delta) override { onDrag.Invoke(gameObject(), delta); }
    void OnDragEnd() override { onDragEnd.Invoke(gameObject()); }
    void OnDragOver(SceneObject* dragged) override { onDragOver.Invoke(gameObject(), dragged); }
    void OnDragOut(SceneObject* dragged) override { onDragOut.Invoke(gameObject(), dragged); }
    void OnDrop(SceneObject* dragged) override { onDrop.Invoke(gameObject(), dragged); }
};

}  // namespace Engine
