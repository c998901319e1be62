/*
 * Records page openings, closings and browser calls with the runtime clock's time, and tracks the
 * open page.
 */
#include "engine/device/WebView.h"

#include "engine/Runtime.h"

namespace Engine {

WebView& WebView::Get() {
    return Runtime::Current().Service<WebView>();
}

void WebView::Open(std::string url) {
    m_open = true;
    m_url = url;
    m_record.push_back({Kind::Open, std::move(url), m_runtime.clock().Now()});
}

void WebView::Close() {
    // Closing a closed view leaves no entry.
    if (!m_open)
        return;
    m_open = false;
    m_record.push_back({Kind::Close, std::move(m_url), m_runtime.clock().Now()});
    // A moved-from string has unspecified content.
    m_url.clear();
}

void WebView::OpenURL(std::string url) {
    m_record.push_back({Kind::Browser, std::move(url), m_runtime.clock().Now()});
}

}  // namespace Engine
