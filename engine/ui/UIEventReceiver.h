#pragma once

#include "engine/Vector.h"

namespace Engine {

class SceneObject;

// What a component on a touched object hears from the touch input (UITouch). Only components that are active
// and enabled hear anything. Drag deltas are in screen pixels.
class UIEventReceiver {
public:
    virtual ~UIEventReceiver() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // A drag in progress entered or left this object.
    virtual void OnDragOver(SceneObject* /*dragged*/) {}
    virtual void OnDragOut(SceneObject* /*dragged*/) {}
    // A drag ended over this object.
    virtual void OnDrop(SceneObject* /*dragged*/) {}
};

}  // namespace Engine
