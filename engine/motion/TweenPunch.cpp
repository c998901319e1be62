#include "engine/motion/TweenPunch.h"

#include <cmath>

#include "engine/ui/UILayoutValue.h"

namespace Engine {

float TweenPunch::Displacement(float f) {
    f = Mathf::Clamp01(f);
    return (1.0f - f) * std::sin(4.0f * Mathf::PI * f);
}

void TweenPunch::SetStartToCurrentValue() {
    SceneObject* o = gameObject();
    if (!o)
        return;
    switch (property) {
        case Property::Scale:
            rest = o->localScale();
            break;
        case Property::Position:
            rest = o->localPosition();
            break;
        case Property::Rotation:
            rest = o->localEulerAngles();
            break;
    }
}

void TweenPunch::Apply(Vector3 v) {
    SceneObject* o = gameObject();
    if (!o)
        return;
    switch (property) {
        case Property::Scale:
            o->localScale(v);
            break;
        case Property::Position:
            o->localPosition(v);
            break;
        case Property::Rotation:
            o->localEulerAngles(v);
            break;
    }
}

void TweenPunch::OnUpdate(float f, bool isFinished) {
    // The curve shapes time; the punch itself always comes back to rest.
    Apply(isFinished ? rest : rest + amount * Displacement(f));
}

bool TweenPunch::SetTweenProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "amount") {
        if (auto x = v.Vec3())
            return amount = *x, true;
    } else if (key == "rest") {
        if (auto x = v.Vec3())
            return rest = *x, true;
    } else if (key == "property") {
        int i = v.Choice({"Scale", "Position", "Rotation"});
        if (i >= 0)
            return property = static_cast<Property>(i), true;
    }
    return false;
}

}  // namespace Engine
