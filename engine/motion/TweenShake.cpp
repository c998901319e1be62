#include "engine/motion/TweenShake.h"

#include <cmath>

#include "engine/ui/UILayoutValue.h"

namespace Engine {

Vector3 TweenShake::Offset(Vector3 a, float f) {
    f = Mathf::Clamp01(f);
    float fade = 1.0f - f;
    // Incommensurate frequencies give a jitter without a random source.
    return {a.x * fade * std::sin(f * 97.0f + 0.3f), a.y * fade * std::sin(f * 113.0f + 1.7f),
            a.z * fade * std::sin(f * 131.0f + 2.9f)};
}

void TweenShake::SetStartToCurrentValue() {
    if (gameObject())
        rest = gameObject()->localPosition();
}

void TweenShake::OnUpdate(float f, bool isFinished) {
    Vector3 offset = isFinished ? Vector3{} : Offset(amount, f);
    if (offsets_.size() >= MaxRecorded)
        offsets_.erase(offsets_.begin());
    offsets_.push_back(offset);
    if (gameObject())
        gameObject()->localPosition(rest + offset);
}

bool TweenShake::SetTweenProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "amount") {
        if (auto x = v.Vec3())
            return amount = *x, true;
    } else if (key == "rest") {
        if (auto x = v.Vec3())
            return rest = *x, true;
    }
    return false;
}

}  // namespace Engine
