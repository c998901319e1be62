/*
 * Fades the IAlphaTarget found on the object, or hands each alpha to onSetAlpha when that is set,
 * in which case the target is left alone.
 */
#include "engine/motion/TweenAlpha.h"

#include "engine/motion/IAlphaTarget.h"
#include "engine/ui/UILayoutValue.h"

namespace Engine {

IAlphaTarget* TweenAlpha::target() const {
    return gameObject() ? gameObject()->GetComponent<IAlphaTarget>() : nullptr;
}

float TweenAlpha::value() const {
    // With a callback set, or no target to ask, the last alpha written through this tween is
    // returned.
    if (!onSetAlpha)
        if (IAlphaTarget* t = target())
            return t->alpha();
    return value_;
}

void TweenAlpha::value(float a) {
    value_ = a;
    if (onSetAlpha) {
        onSetAlpha(a);
        return;
    }
    if (IAlphaTarget* t = target())
        t->alpha(a);
}

void TweenAlpha::OnUpdate(float f, bool) {
    value(Mathf::LerpUnclamped(from, to, f));
}

TweenAlpha* TweenAlpha::Begin(SceneObject* object, float duration, float alpha) {
    TweenAlpha* t = BeginTween<TweenAlpha>(object, duration);
    if (!t)
        return nullptr;
    t->from = t->value();
    t->to = alpha;
    t->FinishBegin();
    return t;
}

bool TweenAlpha::SetTweenProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "from") {
        // The comma assigns the field and then returns true; a known key whose value yields no
        // float falls through to false.
        if (auto x = v.Float())
            return from = *x, true;
    } else if (key == "to") {
        if (auto x = v.Float())
            return to = *x, true;
    }
    return false;
}

}  // namespace Engine
