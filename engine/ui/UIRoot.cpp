/*
 * Gives the root's object a uniform scale, and renews it at once when a layout changes
 * manualHeight.
 */
#include "engine/ui/UIRoot.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILayoutValue.h"

namespace Engine {

void UIRoot::UpdateScale() {
    if (SceneObject* o = gameObject()) {
        float s = scale();
        o->localScale({s, s, s});
    }
}

bool UIRoot::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "manualHeight") {
        // Zero, negative and unreadable heights are refused and leave the old height in place.
        if (auto i = v.Int(); i && *i > 0) {
            manualHeight = *i;
            UpdateScale();
            return true;
        }
    }
    return false;
}

}  // namespace Engine
