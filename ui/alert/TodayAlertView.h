#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UIToggle;
}  // namespace Engine

namespace Zel::UI {

// The confirm dialog with a "don't remind me again today" tick ("ui/alert/today_alert_view"). Confirming
// closes it and calls CallBack with (true, whether the tick is on); closing it calls nothing. The caller
// keeps the reminder with GameUtil.SetTodayNeverAlert.
class TodayAlertView final : public BaseView {
    ZEL_COMPONENT(TodayAlertView)

public:
    static constexpr const char* PATH = "ui/alert/today_alert_view";

    void Content(const std::string& text);
    void Content2(const std::string& text);
    const std::string& Content() const { return m_content; }
    const std::string& Content2() const { return m_content2; }
    // Shows or hides the tick.
    void setShowTips(bool show);
    bool TickOn() const;
    std::function<void(bool, bool)> CallBack;

    void Confirm();
    void ClickClose() override;

protected:
    void InitFixedObjects() override;

private:
    std::string m_content;
    std::string m_content2;
    Engine::Ref<Engine::UILabel> m_contentLabel;
    Engine::Ref<Engine::UILabel> m_content2Label;
    Engine::Ref<Engine::UIToggle> m_tick;
};

}  // namespace Zel::UI
