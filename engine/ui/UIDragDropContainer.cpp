/*
 * Takes the reparent target from a layout; another key, or a value that yields no object, returns
 * false.
 */
#include "engine/ui/UIDragDropContainer.h"

#include "engine/ui/UILayoutValue.h"

namespace Engine {

bool UIDragDropContainer::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "reparentTarget") {
        if (SceneObject* o = v.Object())
            return reparentTarget = o, true;
    }
    return false;
}

}  // namespace Engine
