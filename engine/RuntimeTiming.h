/*
 * Holds a runtime's clocks, step settings and frame counter as plain data with their starting
 * values.
 */
#pragma once

#include <cstdint>

#include "engine/Runtime.h"

namespace Engine {

struct Runtime::TimingState {
    double lastClock = 0;
    double time = 0;
    double unscaledTime = 0;
    double levelLoadTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    // Steps of 0.02 give 50 fixed steps per second.
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixed = false;
    bool inEndOfFrame = false;
};

}  // namespace Engine
