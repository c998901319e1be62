#include "framework/http/MWebRequest.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "framework/http/HttpRequest.h"
#include "framework/net/MBinaryReader.h"

namespace GameBase::Util {

int64_t MWebRequest::LocalTicks() {
    using namespace std::chrono;
    // Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
    constexpr int64_t UnixEpochTicks = 719162LL * 86400LL * 10000000LL;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    int64_t ticks100ns = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    return UnixEpochTicks + ticks100ns + static_cast<int64_t>(local.tm_gmtoff) * 10000000LL;
}

void MWebRequest::Request(const std::string& url, bool addVer) {
    if (!_url.empty() || m_state)
        throw std::logic_error("MWebRequest can not be Request once!");
    if (url.empty())
        throw std::logic_error("MWebRequest url can not be null or empty!");
    _url = url;
    m_requestedUrl = url;
    // An address that already has a query gets the version as one more parameter.
    if (addVer)
        m_requestedUrl += (url.find('?') == std::string::npos ? "?v=" : "&v=") + std::to_string(LocalTicks());
    m_state = std::make_shared<RequestState>();
    m_state->mWebRequest = this;
    m_state->request = Http::HttpRequest::Get(m_requestedUrl, TimeoutMs);
    auto action = onCompleteAction;
    // The state is held weakly: the completion runs on the worker and must not keep the request alive.
    m_state->request->OnComplete(
        [action, state = std::weak_ptr<RequestState>(m_state)](Http::HttpRequest& r) {
            const std::string error = r.error();
            // The body as UTF-8 text: a malformed sequence becomes U+FFFD.
            const std::string body = Zel::Net::MBinaryReader::SanitizeUtf8(r.bytes());
            std::string text = error.empty() ? body : body + error;
            if (auto held = state.lock())
                held->response = text;
            if (action)
                action(error.empty(), text);
        });
}

}  // namespace GameBase::Util
