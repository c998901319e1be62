#pragma once

#include "engine/motion/UITweener.h"

namespace Engine {

// Moves its object between two positions, local or world.
class TweenPosition final : public UITweener {
    ZEL_COMPONENT(TweenPosition)

public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

    Vector3 value() const;
    void value(Vector3 v);

    // A fresh one-way tween from the current position to `pos`, playing now.
    static TweenPosition* Begin(SceneObject* object, float duration, Vector3 pos, bool worldSpace = false);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
    bool SetTweenProperty(std::string_view key, const UILayoutValue& value) override;
};

}  // namespace Engine
