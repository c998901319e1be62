#include "engine/motion/TweenRotation.h"

#include "engine/ui/UILayoutValue.h"

namespace Engine {

Quaternion TweenRotation::value() const {
    return gameObject() ? gameObject()->localRotation() : Quaternion();
}

void TweenRotation::value(Quaternion q) {
    if (gameObject())
        gameObject()->localRotation(q);
}

void TweenRotation::OnUpdate(float f, bool) {
    if (quaternionLerp)
        value(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), Mathf::Clamp01(f)));
    else
        value(Quaternion::Euler(Vector3::LerpUnclamped(from, to, f)));
}

TweenRotation* TweenRotation::Begin(SceneObject* object, float duration, Quaternion rotation) {
    TweenRotation* t = BeginTween<TweenRotation>(object, duration);
    if (!t)
        return nullptr;
    t->from = t->value().eulerAngles();
    t->to = rotation.eulerAngles();
    t->FinishBegin();
    return t;
}

bool TweenRotation::SetTweenProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "from") {
        if (auto x = v.Vec3())
            return from = *x, true;
    } else if (key == "to") {
        if (auto x = v.Vec3())
            return to = *x, true;
    } else if (key == "quaternionLerp") {
        if (auto b = v.Bool())
            return quaternionLerp = *b, true;
    }
    return false;
}

}  // namespace Engine
