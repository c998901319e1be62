#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
class Runtime;
}

namespace GameBase::Http {

class HttpRequest;

// The client's HTTP worker (a runtime service): a few threads that each run one transfer at a time to its
// end, and a watchdog that cuts a transfer short when it is closed or runs out of time. The main thread
// queues requests and polls them; nothing is called back on the main thread.
class HttpClient {
public:
    explicit HttpClient(Engine::Runtime& runtime);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The worker of the current runtime.
    static HttpClient& Get();

    void Start(std::shared_ptr<HttpRequest> request);
    // Transfers running or queued, for diagnostics.
    int active() const { return m_active.load(); }

    // Transfers that run at the same time; more wait their turn.
    static constexpr int MaxWorkers = 6;
    // How long a worker keeps its connection open without a transfer; set before the first Start.
    void idleConnectionLimit(std::chrono::milliseconds limit);

private:
    struct Running;
    struct Connection;
    void Work();
    void Watch();
    void Run(const std::shared_ptr<HttpRequest>& request, Connection& connection);

    std::mutex m_lock;
    std::condition_variable m_wake;   // workers: a request is queued
    std::condition_variable m_watch;  // watchdog: a transfer started
    std::deque<std::shared_ptr<HttpRequest>> m_pending;
    std::vector<Running*> m_running;
    int m_idle = 0;
    std::chrono::milliseconds m_idleConnectionLimit{30'000};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_active{0};
    std::vector<std::thread> m_workers;
    std::thread m_watchdog;
};

}  // namespace GameBase::Http
