#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UIProgressBar;
}  // namespace Engine

namespace Zel::Login {

// The login view: the chosen server with its notice, the progress of the resource check and the preload, the
// place in the login queue, and the buttons to start, to pick another server and to open the settings. What
// it shows is also kept as text, so that it reads the same without its layout.
class LoginView final : public Engine::Component {
    ZEL_COMPONENT(LoginView)

public:
    static constexpr const char* PrefabPath = "ui/startup/login_view";

    static LoginView* Get();

    void SetServer(const std::string& serverName);
    void SetNote(const std::string& note);
    // progress 0..1; text under the bar.
    void SetProgress(float progress, const std::string& text);
    // 0 hides the queue line.
    void SetQueue(uint32_t number);
    // The start button becomes usable once the server list is there.
    void SetStartEnabled(bool enabled);

    const std::string& ServerName() const { return m_serverName; }
    const std::string& Note() const { return m_note; }
    float Progress() const { return m_progress; }
    const std::string& ProgressText() const { return m_progressText; }
    const std::string& QueueText() const { return m_queueText; }
    bool StartEnabled() const { return m_startEnabled; }

    // Buttons.
    void ClickStart();
    void ClickServerList();
    void ClickSetting();

    static constexpr uint32_t QueueWord = 10040064;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetLabel(const char* path, const std::string& text);
    void RefreshTexts();

    std::string m_serverName;
    std::string m_note;
    float m_progress = 0;
    std::string m_progressText;
    std::string m_queueText;
    uint32_t m_queueNumber = 0;
    bool m_startEnabled = false;
};

}  // namespace Zel::Login
