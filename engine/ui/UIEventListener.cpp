/*
 * Finds an object's listener and adds one only when there is none; a null object gives null.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/SceneObject.h"

namespace Engine {

UIEventListener* UIEventListener::Get(SceneObject* object) {
    if (!object)
        return nullptr;
    auto* l = object->GetComponent<UIEventListener>();
    return l ? l : object->AddComponent<UIEventListener>();
}

}  // namespace Engine
