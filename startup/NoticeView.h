#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace Engine

namespace Zel::Login {

// The notice bar ("ui/notice/notice_view", on the notice layer): a bar across the top of the screen through
// which the waiting notices scroll one at a time, each from the bar's right edge until it has passed the left
// one. It takes the next notice as the last one leaves, and closes itself when none waits.
class NoticeView final : public UI::BaseView {
    ZEL_COMPONENT(NoticeView)

public:
    // UI units a second, on the real clock: a battle's speed does not hurry the notices.
    static constexpr float ScrollSpeed = 120;

    // The notice scrolling now; empty once the bar has nothing left to show.
    const std::string& Showing() const { return m_showing; }

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnStartProc() override;
    void Update() override;

private:
    // Shows the next waiting notice at the right edge; closes the bar when none waits.
    void ShowNext();
    void OnNoticeChanged();

    Engine::Ref<Engine::UISprite> m_bg;
    Engine::Ref<Engine::UIPanel> m_clip;
    Engine::Ref<Engine::UILabel> m_label;
    std::string m_showing;
    bool m_closed = false;
};

}  // namespace Zel::Login
