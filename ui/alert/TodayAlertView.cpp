/*
 * Fills two text labels and reports a confirmation together with the state of a tick box. The
 * "ClickConfirm" message leads to Confirm, which closes the view and then runs the callback, while
 * ClickClose only closes.
 */
#include "ui/alert/TodayAlertView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "ui/UIMgr.h"

namespace Zel::UI {

void TodayAlertView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    m_contentLabel = parts.TryGet<Engine::UILabel>("core/content");
    m_content2Label = parts.TryGet<Engine::UILabel>("core/content2");
    m_tick = parts.TryGet<Engine::UIToggle>("core/tips");
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { Confirm(); });
}

void TodayAlertView::Content(const std::string& text) {
    m_content = text;
    if (m_contentLabel)
        m_contentLabel->text(text);
}

void TodayAlertView::Content2(const std::string& text) {
    m_content2 = text;
    if (m_content2Label)
        m_content2Label->text(text);
}

void TodayAlertView::setShowTips(bool show) {
    if (m_tick)
        m_tick->gameObject()->SetActive(show);
}

bool TodayAlertView::TickOn() const {
    // A hidden tick counts as off, even if its stored value is on.
    return m_tick && m_tick->gameObject()->activeInHierarchy() && m_tick->value();
}

void TodayAlertView::Confirm() {
    // Callback and tick are read before the close, because TickOn depends on the view still being
    // active.
    std::function<void(bool, bool)> callback = CallBack;
    const bool tick = TickOn();
    if (UIMgr* ui = UIMgr::Instance())
        ui->Close(PATH);
    if (callback)
        callback(true, tick);
}

void TodayAlertView::ClickClose() {
    if (UIMgr* ui = UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::UI
