#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace GameBase::Effect {

// Receives the events that animation clips fire by handler name and writes them to the log. The handlers are
// also registered as messages, so clips reach them by name ("OnAttakTargetStart" is spelt as the clips spell
// it).
class AnimationEventDispatcher final : public Engine::Component {
    ZEL_COMPONENT(AnimationEventDispatcher)

public:
    void OnAttakTargetStart();
    void OnAttackTargetEnd();
    void TestFunction(int32_t value);

protected:
    void Awake() override;
};

}  // namespace GameBase::Effect
