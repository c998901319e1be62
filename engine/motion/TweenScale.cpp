#include "engine/motion/TweenScale.h"

#include "engine/ui/UILayoutValue.h"

namespace Engine {

Vector3 TweenScale::value() const {
    return gameObject() ? gameObject()->localScale() : Vector3::one();
}

void TweenScale::value(Vector3 v) {
    if (gameObject())
        gameObject()->localScale(v);
}

void TweenScale::OnUpdate(float f, bool) {
    value(Vector3::LerpUnclamped(from, to, f));
}

TweenScale* TweenScale::Begin(SceneObject* object, float duration, Vector3 scale) {
    TweenScale* t = BeginTween<TweenScale>(object, duration);
    if (!t)
        return nullptr;
    t->from = t->value();
    t->to = scale;
    t->FinishBegin();
    return t;
}

bool TweenScale::SetTweenProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "from") {
        if (auto x = v.Vec3())
            return from = *x, true;
    } else if (key == "to") {
        if (auto x = v.Vec3())
            return to = *x, true;
    }
    return false;
}

}  // namespace Engine
