#include "engine/motion/TweenValue.h"

#include "engine/ui/UILayoutValue.h"

namespace Engine {

void TweenValue::OnUpdate(float f, bool) {
    value_ = Mathf::LerpUnclamped(from, to, f);
    if (onUpdate)
        onUpdate(value_);
    if (!callWhenUpdated.empty())
        if (SceneObject* r = updateReceiver.get())
            r->SendMessage(callWhenUpdated, value_);
}

bool TweenValue::SetTweenProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "from") {
        if (auto x = v.Float())
            return from = *x, true;
    } else if (key == "to") {
        if (auto x = v.Float())
            return to = *x, true;
    } else if (key == "callWhenUpdated") {
        return callWhenUpdated = std::string(v.text()), true;
    } else if (key == "updateReceiver") {
        if (SceneObject* o = v.Object())
            return updateReceiver = o, true;
    }
    return false;
}

}  // namespace Engine
