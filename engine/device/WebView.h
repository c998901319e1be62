#pragma once

#include <string>
#include <vector>

namespace Engine {

class Runtime;

// The web view and the system browser (a runtime service). Nothing is shown: what opens is recorded, and the
// web view keeps its open state for the screens that wait on it.
class WebView {
public:
    enum class Kind { Open, Close, Browser };
    struct Entry {
        Kind kind;
        std::string url;
        double time;  // real time since start-up
    };

    explicit WebView(Runtime& runtime) : m_runtime(runtime) {}

    static WebView& Get();

    // Opens the web view on a page (a second Open replaces the page).
    void Open(std::string url);
    void Close();
    bool IsOpen() const { return m_open; }
    // The page of the open web view; empty when closed.
    const std::string& url() const { return m_url; }

    // Hands a page to the system browser.
    void OpenURL(std::string url);

    const std::vector<Entry>& record() const { return m_record; }
    void ClearRecord() { m_record.clear(); }

private:
    Runtime& m_runtime;
    bool m_open = false;
    std::string m_url;
    std::vector<Entry> m_record;
};

}  // namespace Engine
