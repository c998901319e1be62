#pragma once

#include "engine/Time.h"

namespace GameBase::Effect {

// The time one fixed step stands for: game time, or real time when the scale is to be ignored (fixed steps
// follow scaled time, so each stands for fixedDeltaTime / timeScale real seconds).
inline float FixedStepSeconds(bool ignoreTimeScale) {
    float step = Engine::Time::fixedDeltaTime();
    float scale = Engine::Time::timeScale();
    return ignoreTimeScale && scale > 0 ? step / scale : step;
}

}  // namespace GameBase::Effect
