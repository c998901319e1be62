/*
 * Ties a view to the page shown by the device's web view. Open checks the address, creates the
 * view and calls Show, which records the address in m_url and opens the page. Update then compares
 * m_url with the web view's current address and closes the view once they differ. An empty m_url
 * means there is no page to watch.
 */
#include "ui/widgets/WebViewIngame.h"

#include <cctype>

#include "engine/Runtime.h"
#include "engine/device/WebView.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"

namespace Zel::UI {

using GameBase::MDebug;

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

}  // namespace

bool WebViewIngame::IsAllowedUrl(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return false;  // no blanks or control bytes
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")})
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size())
            return true;
    return false;
}

WebViewIngame* WebViewIngame::Open(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        MDebug::LogWarning("WebViewIngame.Open: refused address \"" + url + "\"");
        return nullptr;
    }
    if (!Engine::Runtime::TryCurrent())
        return nullptr;
    UIMgr* ui = UIMgr::Instance();
    if (!ui) {
        MDebug::LogError("WebViewIngame.Open: no view manager");
        return nullptr;
    }
    WebViewIngame* view = ui->Open<WebViewIngame>(PATH);
    if (view)
        view->Show(url);
    return view;
}

void WebViewIngame::Awake() {
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
}

void WebViewIngame::Show(const std::string& url) {
    m_url = url;
    Engine::WebView::Get().Open(url);
}

bool WebViewIngame::PageIsOurs() const {
    if (m_url.empty() || !Engine::Runtime::TryCurrent())
        return false;
    const Engine::WebView& web = Engine::WebView::Get();
    return web.IsOpen() && web.url() == m_url;
}

void WebViewIngame::Update() {
    // The page was closed on the device (or replaced by another): the view goes with it.
    if (!m_url.empty() && !PageIsOurs()) {
        // Cleared before Close so that a further Update does not ask for the close again.
        m_url.clear();
        if (UIMgr* ui = UIMgr::Instance())
            ui->Close(PATH);
    }
}

void WebViewIngame::ClickClose() {
    if (PageIsOurs())
        Engine::WebView::Get().Close();
    m_url.clear();
    if (UIMgr* ui = UIMgr::Instance())
        ui->Close(PATH);
}

void WebViewIngame::OnDestroy() {
    // Closes the page only if it is still the one this view opened, so a page that replaced it
    // stays up.
    if (PageIsOurs())
        Engine::WebView::Get().Close();
}

}  // namespace Zel::UI
