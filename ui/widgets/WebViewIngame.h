#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace Zel::UI {

// The in-game web page ("ui/web_view_ingame"): a view that stands for the device's web view while it shows a
// page, so that screens can tell that a page covers them. Only http and https addresses are opened. The view
// closes the page when it is closed, and closes itself when the page is closed on the device.
class WebViewIngame final : public Engine::Component {
    ZEL_COMPONENT(WebViewIngame)

public:
    static constexpr const char* PATH = "ui/web_view_ingame";

    // Opens the view and the page; an address that is empty or not http(s) is logged and refused (null).
    static WebViewIngame* Open(const std::string& url);
    static bool IsAllowedUrl(std::string_view url);

    const std::string& url() const { return m_url; }
    // Closes the page and the view.
    void ClickClose();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(const std::string& url);
    bool PageIsOurs() const;

    std::string m_url;
};

}  // namespace Zel::UI
