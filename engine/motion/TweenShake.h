#pragma once

#include <vector>

#include "engine/motion/UITweener.h"

namespace Engine {

// Shakes the local position about `rest` by up to `amount` on each axis, fading out over the duration and
// ending on `rest`. The offsets follow a fixed pattern, so a shake is the same on every run; each applied
// offset is recorded (the last MaxRecorded) for tests and the camera's record.
class TweenShake final : public UITweener {
    ZEL_COMPONENT(TweenShake)

public:
    static constexpr size_t MaxRecorded = 1024;

    Vector3 amount;
    Vector3 rest;

    const std::vector<Vector3>& offsets() const { return offsets_; }
    // The offset pattern at a factor of the duration, each axis within [-amount, amount] * (1 - f).
    static Vector3 Offset(Vector3 amount, float factor);

    void SetStartToCurrentValue() override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
    bool SetTweenProperty(std::string_view key, const UILayoutValue& value) override;

private:
    std::vector<Vector3> offsets_;
};

}  // namespace Engine
