#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

// A timer that calls back on its own worker thread at a fixed interval until stopped or destroyed. The
// callback must only touch state it shares safely with the main thread (atomics); it never runs after Stop
// returns.
class PeriodicTimer {
public:
    using Callback = std::function<void()>;

    PeriodicTimer() = default;
    ~PeriodicTimer();
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    // Starts calling `elapsed` every `interval`; a running timer is stopped first.
    void Start(std::chrono::milliseconds interval, Callback elapsed);
    void Stop();
    bool Enabled() const { return m_thread.joinable(); }

private:
    void Run(std::chrono::milliseconds interval);

    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stopping = false;
    Callback m_elapsed;
};

}  // namespace Engine
