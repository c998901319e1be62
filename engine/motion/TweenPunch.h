#pragma once

#include "engine/motion/UITweener.h"

namespace Engine {

// A punch: the property jumps out by up to `amount` and swings back to rest in a damped oscillation over the
// duration, ending exactly on `rest`. Scale and position add the offset; rotation adds it to the Euler
// angles.
class TweenPunch final : public UITweener {
    ZEL_COMPONENT(TweenPunch)

public:
    enum class Property { Scale, Position, Rotation };

    Property property = Property::Scale;
    Vector3 amount;
    // The value the punch swings about; taken from the object when the punch is begun.
    Vector3 rest;

    // The offset at a factor of the duration: amount * (1 - f) * sin(4 pi f); zero at both ends.
    static float Displacement(float factor);

    void SetStartToCurrentValue() override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
    bool SetTweenProperty(std::string_view key, const UILayoutValue& value) override;

private:
    void Apply(Vector3 v);
};

}  // namespace Engine
