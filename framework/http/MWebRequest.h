#pragma once

#include <functional>
#include <memory>
#include <string>

namespace GameBase::Http {
class HttpRequest;
}

namespace GameBase::Util {

// A one-shot GET that reports the response text. The completion runs on the HTTP worker thread.
class MWebRequest {
public:
    static constexpr long TimeoutMs = 5000;

    // (success, text): the body as UTF-8, or on failure what was read followed by the error.
    std::function<void(bool, const std::string&)> onCompleteAction;

    void Request(const std::string& url) { Request(url, true); }
    // Throws std::logic_error for a second request on this object or an empty address.
    void Request(const std::string& url, bool addVer);

    const std::string& url() const { return _url; }
    // The address as requested, with the version parameter.
    const std::string& requestedUrl() const { return m_requestedUrl; }
    // Local time in 100-ns ticks since 1 January of year 1, as the version parameter carries it.
    static int64_t LocalTicks();

    // One request in flight: the transfer, the text it answered with, and the object that made it.
    struct RequestState {
        std::shared_ptr<Http::HttpRequest> request;
        std::string response;
        MWebRequest* mWebRequest = nullptr;
    };

private:
    std::string _url;
    std::string m_requestedUrl;
    std::shared_ptr<RequestState> m_state;
};

}  // namespace GameBase::Util
