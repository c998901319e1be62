#pragma once

#include <cstdint>

namespace Engine {

// Frame timing of the current client, updated by the frame loop at the start of every frame.
class Time {
public:
    // Scaled time since start-up, and this frame's scaled step.
    static double time();
    static float deltaTime();
    // Unscaled time since start-up (frame-stamped) and this frame's unscaled step.
    static double unscaledTime();
    static float unscaledDeltaTime();
    // Real time since start-up, read from the clock now (it moves within a frame in the app).
    static double realtimeSinceStartup();
    static double timeSinceLevelLoad();
    static float fixedDeltaTime();
    static void fixedDeltaTime(float seconds);
    static double fixedTime();
    // A scale of 0 stops scaled time; negative values are refused as 0.
    static float timeScale();
    static void timeScale(float scale);
    static int64_t frameCount();
    // The longest scaled step one frame may take, so that a stall does not fast-forward the game.
    static float maximumDeltaTime();
    static void maximumDeltaTime(float seconds);
    static int targetFrameRate();
    static void targetFrameRate(int fps);
    // True while the loop runs its fixed steps (deltaTime then reads the fixed step, as components expect).
    static bool inFixedTimeStep();
};

}  // namespace Engine
