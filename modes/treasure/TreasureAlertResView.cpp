/*
 * Asks the player to confirm a price and reports the answer through a callback that is used up by
 * the first confirm. InitFixedObjects finds the parts and wires the button messages, then
 * OnStartProc plays the opening and fills in the texts. Confirm runs the callback and then takes
 * the same way out as cancel and close, through ReadyClose, where m_closing lets the closing start
 * once.
 */
#include "modes/treasure/TreasureAlertResView.h"

#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Treasure::View {

using GameBase::Language::Language;

void TreasureAlertResView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    m_contentLabel = parts.TryGet<Engine::UILabel>("core/content");
    m_costLabel = parts.TryGet<Engine::UILabel>("core/cost/count");
    m_resSprite = parts.TryGet<Engine::UISprite>("core/cost/icon");
    m_confirmLabel = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    m_cancelLabel = parts.TryGet<Engine::UILabel>("core/btnCancel/Label");
    m_todayAlert = parts.TryGet<Engine::UILabel>("core/today/Label");
    m_todayAlertImage = gameObject()->Find("core/today/tick");
    m_todayObj = gameObject()->Find("core/today");
    closeAniType = UI::UIUtil::EViewAniType::FullScreenView;
    // Drawn here and again in OnStartProc, so a tick set by the caller in between still shows.
    Show(m_todayAlertImage, todayNeverAlert);
    RegisterMessage("ClickTodayAlert", [this](const Engine::MessageArg&) { ClickTodayAlert(); });
    RegisterMessage("ClickConfirmBtn", [this](const Engine::MessageArg&) { ClickConfirmBtn(); });
    RegisterMessage("ClickCancelBtn", [this](const Engine::MessageArg&) { ClickCancelBtn(); });
    RegisterMessage("ClickCloseBtn", [this](const Engine::MessageArg&) { ClickCloseBtn(); });
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirmBtn(); });
    RegisterMessage("ClickCancel", [this](const Engine::MessageArg&) { ClickCancelBtn(); });
}

void TreasureAlertResView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
    Label(m_confirmLabel, Language::GetLanguageById(WordConfirm));
    Label(m_cancelLabel, Language::GetLanguageById(WordCancel));
    Label(m_todayAlert, Language::GetLanguageById(WordToday));
    // Runs the setter on the stored price, so one given before this point is drawn now that the
    // parts are bound.
    currData(m_currData);
    Show(m_todayAlertImage, todayNeverAlert);
}

void TreasureAlertResView::currData(const Game::GameResData& res) {
    m_currData = res;
    Label(m_costLabel, std::to_string(res.count));
    UI::ViewParts::ResIcon(m_resSprite.get(), res);
}

void TreasureAlertResView::Content(const std::string& text) {
    Label(m_contentLabel, text);
}

void TreasureAlertResView::ClickTodayAlert() {
    todayNeverAlert = !todayNeverAlert;
    Show(m_todayAlertImage, todayNeverAlert);
}

void TreasureAlertResView::ClickConfirmBtn() {
    if (m_closing)
        return;
    // Taken first: the callback may open the next view. A hidden tick is never on.
    auto action = std::move(confirmAction);
    confirmAction = nullptr;
    // If the tick is on but the caller has switched m_todayObj off, activeSelf is false and the
    // callback gets false.
    const bool never = todayNeverAlert && m_todayObj && m_todayObj->activeSelf();
    if (action)
        action(never);
    ReadyClose();
}

void TreasureAlertResView::ReadyClose() {
    if (m_closing)
        return;
    // Set before ClickClose, so a tap during the closing finds it and returns.
    m_closing = true;
    ClickClose();
}

void TreasureAlertResView::ResetAnim() {
    if (!core)
        return;
    // Rewinds the tween so core is left at its starting scale, and disables it so it cannot run on
    // before it is destroyed.
    if (auto* tween = core->GetComponent<Engine::TweenScale>()) {
        tween->ResetToBeginning();
        tween->enabled(false);
        Engine::SceneObject::Destroy(tween);
    }
}

void TreasureAlertResView::RealClose() {
    // Views are closed by path, so PATH must be the one this view was opened under.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::Treasure::View
