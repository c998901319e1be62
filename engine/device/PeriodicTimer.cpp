/*
 * Drives one worker thread that waits on a condition variable until the next deadline. Start and
 * the destructor go through Stop, which sets m_stopping under the lock, wakes the worker and joins
 * it.
 */
#include "engine/device/PeriodicTimer.h"

namespace Engine {

PeriodicTimer::~PeriodicTimer() {
    Stop();
}

void PeriodicTimer::Start(std::chrono::milliseconds interval, Callback elapsed) {
    Stop();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = false;
        m_elapsed = std::move(elapsed);
    }
    m_thread = std::thread([this, interval] { Run(interval); });
}

void PeriodicTimer::Stop() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void PeriodicTimer::Run(std::chrono::milliseconds interval) {
    auto next = std::chrono::steady_clock::now() + interval;
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stopping) {
        if (m_wake.wait_until(lock, next, [this] { return m_stopping; }))
            break;
        // Counting from the old deadline keeps callback time from adding up as drift.
        next += interval;
        Callback elapsed = m_elapsed;
        // Released so that Stop can take it during a callback.
        lock.unlock();
        if (elapsed)
            elapsed();
        lock.lock();
    }
}

}  // namespace Engine
