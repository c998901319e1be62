#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace GameBase::Http {

// One HTTP transfer, run by the client's HTTP worker and polled by the main thread once per frame: progress,
// a done flag, an error text and the body. Made by the static functions below, which queue it at once.
class HttpRequest {
public:
    enum class Method { Get, Post };
    struct FormField {
        std::string name;
        std::string value;
        // Set for a file part: sent as a file of this name with `value` as its bytes.
        std::string fileName;
        std::string contentType;
    };

    // Bodies above this are refused with an error, so that a bad server cannot fill the memory.
    static constexpr size_t MaxBodySize = 256u * 1024 * 1024;

    static std::shared_ptr<HttpRequest> Get(std::string url, long timeoutMs = 0);
    // A POST with a raw body (uploads).
    static std::shared_ptr<HttpRequest> Post(std::string url, std::string body, std::string contentType,
                                             long timeoutMs = 0);
    // A POST of URL-encoded fields ("a=1&b=2"); file parts make it a multipart form.
    static std::shared_ptr<HttpRequest> PostForm(std::string url, std::vector<FormField> fields,
                                                 long timeoutMs = 0);

    const std::string& url() const { return m_url; }
    // 0 until the length of the body is known, then the share received; 1 once done.
    float progress() const { return m_progress.load(); }
    bool isDone() const { return m_done.load(); }
    // Empty on success (a 2xx answer); set when done with a failure.
    std::string error() const;
    // Valid once done.
    const std::string& bytes() const { return m_body; }
    std::string text() const { return m_body; }
    int64_t bytesDownloaded() const { return m_received.load(); }
    long responseCode() const { return m_responseCode.load(); }

    // Aborts a running transfer; the request then reads done with the error "aborted".
    void Close();
    bool closed() const { return m_cancelled.load(); }

    // Called on the HTTP worker once the request is done (MWebRequest reports from there).
    void OnComplete(std::function<void(HttpRequest&)> callback);

    // --- used by the HTTP worker ---
    HttpRequest(Method method, std::string url, long timeoutMs);
    Method method() const { return m_method; }
    long timeoutMs() const { return m_timeoutMs; }
    const std::string& requestBody() const { return m_requestBody; }
    const std::string& contentType() const { return m_contentType; }
    const std::vector<FormField>& fields() const { return m_fields; }
    bool AppendBody(const char* data, size_t size);
    void Progress(int64_t received, int64_t total);
    void Finish(long code, std::string error);

private:
    static std::shared_ptr<HttpRequest> Queue(std::shared_ptr<HttpRequest> request);

    Method m_method;
    std::string m_url;
    long m_timeoutMs;
    std::string m_requestBody;
    std::string m_contentType;
    std::vector<FormField> m_fields;

    std::atomic<float> m_progress{0};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_cancelled{false};
    std::atomic<int64_t> m_received{0};
    std::atomic<long> m_responseCode{0};
    mutable std::mutex m_lock;
    std::string m_error;
    std::function<void(HttpRequest&)> m_onComplete;
    // Written by the worker only until done is set; read by the main thread only after.
    std::string m_body;
};

}  // namespace GameBase::Http
