#pragma once

#include <functional>
#include <string>

#include "engine/motion/UITweener.h"

namespace Engine {

// Runs a float from one value to another and hands every step's value to `onUpdate`, and by name (a float
// argument) to the components of `updateReceiver` when `callWhenUpdated` is set.
class TweenValue final : public UITweener {
    ZEL_COMPONENT(TweenValue)

public:
    float from = 0;
    float to = 1;
    std::function<void(float)> onUpdate;
    Ref<SceneObject> updateReceiver;
    std::string callWhenUpdated;

    float value() const { return value_; }

    void SetStartToCurrentValue() override { from = value_; }
    void SetEndToCurrentValue() override { to = value_; }

protected:
    void OnUpdate(float factor, bool isFinished) override;
    bool SetTweenProperty(std::string_view key, const UILayoutValue& value) override;

private:
    float value_ = 0;
};

}  // namespace Engine
