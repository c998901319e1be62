#include "engine/motion/TweenPosition.h"

#include "engine/ui/UILayoutValue.h"

namespace Engine {

Vector3 TweenPosition::value() const {
    SceneObject* o = gameObject();
    if (!o)
        return {};
    return worldSpace ? o->position() : o->localPosition();
}

void TweenPosition::value(Vector3 v) {
    SceneObject* o = gameObject();
    if (!o)
        return;
    if (worldSpace)
        o->position(v);
    else
        o->localPosition(v);
}

void TweenPosition::OnUpdate(float f, bool) {
    value(Vector3::LerpUnclamped(from, to, f));
}

TweenPosition* TweenPosition::Begin(SceneObject* object, float duration, Vector3 pos, bool world) {
    TweenPosition* t = BeginTween<TweenPosition>(object, duration);
    if (!t)
        return nullptr;
    t->worldSpace = world;
    t->from = t->value();
    t->to = pos;
    t->FinishBegin();
    return t;
}

bool TweenPosition::SetTweenProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "from") {
        if (auto x = v.Vec3())
            return from = *x, true;
    } else if (key == "to") {
        if (auto x = v.Vec3())
            return to = *x, true;
    } else if (key == "worldSpace") {
        if (auto b = v.Bool())
            return worldSpace = *b, true;
    }
    return false;
}

}  // namespace Engine
