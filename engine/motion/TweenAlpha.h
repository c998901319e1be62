#pragma once

#include <functional>

#include "engine/motion/UITweener.h"

namespace Engine {

class IAlphaTarget;

// Fades between two alpha values. It writes to `onSetAlpha` when set, otherwise to the first component of its
// object that implements IAlphaTarget (a widget, a panel, a renderer); with neither it only keeps the value.
class TweenAlpha final : public UITweener {
    ZEL_COMPONENT(TweenAlpha)

public:
    float from = 1;
    float to = 1;
    std::function<void(float)> onSetAlpha;

    float value() const;
    void value(float a);
    IAlphaTarget* target() const;

    static TweenAlpha* Begin(SceneObject* object, float duration, float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
    bool SetTweenProperty(std::string_view key, const UILayoutValue& value) override;

private:
    float value_ = 1;
};

}  // namespace Engine
