#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine {
class Runtime;
}

namespace GameBase::Http {

class HttpRequest;

// The client's HTTP worker (a runtime service): one thread that runs every transfer through libcurl's multi
// interface. The main thread queues requests and polls them; nothing is called back on the main thread.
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

private:
    void Run();

    std::mutex m_lock;
    std::deque<std::shared_ptr<HttpRequest>> m_pending;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_active{0};
    void* m_multi = nullptr;
    std::thread m_thread;
};

}  // namespace GameBase::Http
