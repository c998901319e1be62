#pragma once

#include "engine/motion/UITweener.h"

namespace Engine {

// Scales its object between two local scales.
class TweenScale final : public UITweener {
    ZEL_COMPONENT(TweenScale)

public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

    Vector3 value() const;
    void value(Vector3 v);

    static TweenScale* Begin(SceneObject* object, float duration, Vector3 scale);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
    bool SetTweenProperty(std::string_view key, const UILayoutValue& value) override;
};

}  // namespace Engine
