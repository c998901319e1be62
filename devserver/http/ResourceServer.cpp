/*
 * Serves in-memory files over HTTP on a loopback port and can delay, fail or stall a path on
 * request. The constructor starts a listener thread; Serve takes what it needs under m_lock and
 * answers outside it. Release ends stalls, and the destructor relies on it before stopping the
 * server.
 */
#include "devserver/http/ResourceServer.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace Zel::DevServer {

ResourceServer::ResourceServer() : m_server(std::make_unique<httplib::Server>()) {
    // The captured path has no leading slash, so files, failures and counts are keyed without it.
    m_server->Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        Serve(req.matches[1], &res);
    });
    // One request per connection: a stop never waits for an idle client's keep-alive.
    m_server->set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known to baseUrl at once.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that comes before the listener runs is lost and the listener then runs for ever: the server is
    // ready only once it listens.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    if (m_port > 0)
        while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ResourceServer::~ResourceServer() {
    // Comes first, as a stalled response would otherwise hold up the join for as long as 30
    // seconds.
    Release();
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

std::string ResourceServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

void ResourceServer::Put(const std::string& path, std::string bytes) {
    std::lock_guard lock(m_lock);
    m_files[path] = std::move(bytes);
}

void ResourceServer::Remove(const std::string& path) {
    std::lock_guard lock(m_lock);
    m_files.erase(path);
}

// Wins over a stored file; status 0 turns the failure off.
void ResourceServer::FailWith(const std::string& path, int status) {
    std::lock_guard lock(m_lock);
    m_failures[path] = status;
}

void ResourceServer::Stall(const std::string& path) {
    std::lock_guard lock(m_lock);
    m_stalled[path] = true;
    // Reset here, or a stall set after an earlier Release would not wait.
    m_released = false;
}

void ResourceServer::Release() {
    {
        std::lock_guard lock(m_lock);
        m_released = true;
        m_stalled.clear();
    }
    m_release.notify_all();
}

int ResourceServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(m_lock);
    auto it = m_counts.find(path);
    return it == m_counts.end() ? 0 : it->second;
}

void ResourceServer::Serve(const std::string& path, void* rawResponse) {
    auto& res = *static_cast<httplib::Response*>(rawResponse);
    int now = m_inFlight.fetch_add(1) + 1;
    // Raises the peak without a lock. A failed exchange reloads seen, so the loop ends once
    // another thread has stored a value as high.
    for (int seen = m_maxInFlight.load(); now > seen && !m_maxInFlight.compare_exchange_weak(seen, now);) {
    }
    m_total.fetch_add(1);
    std::string body;
    bool found = false, stalled = false;
    int failure = 0;
    {
        std::lock_guard lock(m_lock);
        ++m_counts[path];
        if (auto f = m_failures.find(path); f != m_failures.end())
            failure = f->second;
        if (auto it = m_files.find(path); it != m_files.end()) {
            found = true;
            body = it->second;
        }
        stalled = m_stalled.count(path) > 0;
    }
    // Sleeps without the lock, so delayed requests can overlap.
    if (int delay = m_delayMs.load(); delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (failure) {
        res.status = failure;
    } else if (!found) {
        res.status = 404;
    } else if (stalled) {
        // The provider runs after Serve has returned, so it must share ownership of the bytes.
        auto shared = std::make_shared<std::string>(std::move(body));
        res.set_content_provider(shared->size(), "application/octet-stream",
                                 [this, shared](size_t offset, size_t, httplib::DataSink& sink) {
                                     // The full size is announced but half is sent: of 10 bytes, 5
                                     // go out, then the wait begins. Returning false afterwards
                                     // cuts the transfer short, even when released.
                                     size_t half = shared->size() / 2;
                                     if (offset < half)
                                         return sink.write(shared->data() + offset, half - offset);
                                     std::unique_lock lock(m_lock);
                                     m_release.wait_for(lock, std::chrono::seconds(30),
                                                        [this] { return m_released; });
                                     return false;
                                 });
    } else {
        res.set_content(body, "application/octet-stream");
    }
    m_inFlight.fetch_sub(1);
}

}  // namespace Zel::DevServer
