#pragma once

#include <chrono>

namespace Engine {

// Source of elapsed seconds for the frame loop: the wall clock in the app, a manual clock in tests and in the
// fast mode, so that frames of a chosen length can be stepped without waiting.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made; never decreases.
    virtual double Now() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) {
        if (seconds > 0)
            now_ += seconds;
    }

private:
    double now_ = 0;
};

}  // namespace Engine
