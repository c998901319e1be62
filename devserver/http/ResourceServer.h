#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Zel::DevServer {

// A resource server on loopback for tests and the local run: serves bytes by path (a manifest and bundles
// that the caller lays out), counts requests and how many run at once, and can slow down, refuse or stall
// answers.
class ResourceServer {
public:
    // Listens on 127.0.0.1 at an ephemeral port until destroyed.
    ResourceServer();
    ~ResourceServer();
    ResourceServer(const ResourceServer&) = delete;
    ResourceServer& operator=(const ResourceServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>/"
    std::string baseUrl() const;

    // Paths are without the leading "/".
    void Put(const std::string& path, std::string bytes);
    void Remove(const std::string& path);
    // Answers this path with a status and no body (404 when it has no file either way).
    void FailWith(const std::string& path, int status);
    // Sends the first half of the body and then nothing more until the server stops or Release is called.
    void Stall(const std::string& path);
    void Release();
    // Every answer waits this long first, so that overlapping requests can be seen.
    void DelayMs(int ms) { m_delayMs.store(ms); }

    int RequestCount(const std::string& path) const;
    int TotalRequests() const { return m_total.load(); }
    int MaxInFlight() const { return m_maxInFlight.load(); }
    int InFlight() const { return m_inFlight.load(); }

private:
    // `response` is the server library's response object.
    void Serve(const std::string& path, void* response);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_lock;
    std::map<std::string, std::string> m_files;
    std::map<std::string, int> m_failures;
    std::map<std::string, bool> m_stalled;
    std::map<std::string, int> m_counts;
    std::condition_variable m_release;
    bool m_released = false;
    std::atomic<int> m_delayMs{0};
    std::atomic<int> m_total{0};
    std::atomic<int> m_inFlight{0};
    std::atomic<int> m_maxInFlight{0};
};

}  // namespace Zel::DevServer
