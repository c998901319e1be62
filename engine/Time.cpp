/*
 * Reads and writes the timing state of the current Runtime, looked up anew on each call so that no
 * value is cached here. time and deltaTime switch to the fixed-step values inside fixed steps.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/RuntimeTiming.h"

namespace Engine {

namespace {
Runtime::TimingState& T() {
    return Runtime::Current().timing();
}
}  // namespace

double Time::time() {
    return T().inFixed ? T().fixedTime : T().time;
}
float Time::deltaTime() {
    return T().inFixed ? T().fixedDeltaTime : T().deltaTime;
}
double Time::unscaledTime() {
    return T().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
double Time::realtimeSinceStartup() {
    return Runtime::Current().clock().Now();
}
double Time::timeSinceLevelLoad() {
    // Measured on the frame's scaled time even inside a fixed step, where time() reads fixedTime
    // instead.
    return T().time - T().levelLoadTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::fixedDeltaTime(float s) {
    // The floor keeps the step positive: 0 or -1 is stored as 0.0001.
    T().fixedDeltaTime = std::max(0.0001f, s);
}
double Time::fixedTime() {
    return T().fixedTime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::timeScale(float s) {
    // Written as a test for s > 0 so that NaN ends up as 0 too.
    T().timeScale = s > 0 ? s : 0;
}
int64_t Time::frameCount() {
    return T().frameCount;
}
float Time::maximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::maximumDeltaTime(float s) {
    T().maximumDeltaTime = std::max(0.001f, s);
}
int Time::targetFrameRate() {
    return T().targetFrameRate;
}
void Time::targetFrameRate(int fps) {
    T().targetFrameRate = fps;
}
bool Time::inFixedTimeStep() {
    return T().inFixed;
}

}  // namespace Engine
