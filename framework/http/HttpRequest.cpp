/*
 * Holds what one transfer sends and what it brings back, shared by the caller and the HTTP worker.
 * The static makers fill the request before Queue hands it to HttpClient. The worker then adds
 * data through AppendBody and Progress and ends with Finish. Flags and counters are atomic, while
 * m_lock guards the error text and the callback.
 */
#include "framework/http/HttpRequest.h"

#include "framework/http/HttpClient.h"

namespace GameBase::Http {

HttpRequest::HttpRequest(Method method, std::string url, long timeoutMs)
    : m_method(method), m_url(std::move(url)), m_timeoutMs(timeoutMs) {}

std::shared_ptr<HttpRequest> HttpRequest::Queue(std::shared_ptr<HttpRequest> request) {
    // A worker may take the request before Start returns, so what it sends must be complete by
    // now.
    HttpClient::Get().Start(request);
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, long timeoutMs) {
    return Queue(std::make_shared<HttpRequest>(Method::Get, std::move(url), timeoutMs));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, std::string contentType,
                                               long timeoutMs) {
    auto r = std::make_shared<HttpRequest>(Method::Post, std::move(url), timeoutMs);
    r->m_requestBody = std::move(body);
    r->m_contentType = std::move(contentType);
    return Queue(std::move(r));
}

std::shared_ptr<HttpRequest> HttpRequest::PostForm(std::string url, std::vector<FormField> fields,
                                                   long timeoutMs) {
    auto r = std::make_shared<HttpRequest>(Method::Post, std::move(url), timeoutMs);
    r->m_fields = std::move(fields);
    return Queue(std::move(r));
}

std::string HttpRequest::error() const {
    std::lock_guard lock(m_lock);
    return m_error;
}

void HttpRequest::Close() {
    // Only sets a flag that the worker and watchdog check. A request still queued keeps its place
    // and is finished without being sent.
    m_cancelled.store(true);
}

void HttpRequest::OnComplete(std::function<void(HttpRequest&)> callback) {
    bool doneAlready;
    {
        // Finish sets done under this lock, so the callback is either stored in time for it or
        // called here on the caller's thread. A later callback replaces an earlier one.
        std::lock_guard lock(m_lock);
        doneAlready = m_done.load();
        if (!doneAlready)
            m_onComplete = callback;
    }
    if (doneAlready && callback)
        callback(*this);
}

bool HttpRequest::AppendBody(const char* data, size_t size) {
    // A chunk that would pass the limit is dropped whole; the bytes before it stay.
    if (m_cancelled.load() || m_body.size() + size > MaxBodySize)
        return false;
    m_body.append(data, size);
    m_received.store(static_cast<int64_t>(m_body.size()));
    return true;
}

void HttpRequest::Progress(int64_t received, int64_t total) {
    if (total > 0 && received <= total)
        m_progress.store(static_cast<float>(received) / static_cast<float>(total));
}

void HttpRequest::Finish(long code, std::string error) {
    std::function<void(HttpRequest&)> callback;
    {
        std::lock_guard lock(m_lock);
        m_responseCode.store(code);
        m_error = std::move(error);
        m_progress.store(1.0f);
        // Set after the code and error, so a poller that sees done finds them ready.
        m_done.store(true);
        callback = std::move(m_onComplete);
        m_onComplete = nullptr;
    }
    // Called without the lock, since the callback may call error(), which takes it.
    if (callback)
        callback(*this);
}

}  // namespace GameBase::Http
