#pragma once

#include "engine/motion/UITweener.h"

namespace Engine {

// Turns its object between two local Euler rotations (degrees). Each angle is interpolated on its own, so
// 0 to -360 is a full turn; `quaternionLerp` takes the short way instead.
class TweenRotation final : public UITweener {
    ZEL_COMPONENT(TweenRotation)

public:
    Vector3 from;
    Vector3 to;
    bool quaternionLerp = false;

    Quaternion value() const;
    void value(Quaternion q);

    static TweenRotation* Begin(SceneObject* object, float duration, Quaternion rotation);

    void SetStartToCurrentValue() override { from = value().eulerAngles(); }
    void SetEndToCurrentValue() override { to = value().eulerAngles(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
    bool SetTweenProperty(std::string_view key, const UILayoutValue& value) override;
};

}  // namespace Engine
