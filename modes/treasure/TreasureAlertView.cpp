/*
 * Asks a question with two independent ticks and hands their final state to a callback on confirm.
 * InitFixedObjects finds the parts and wires the messages, and OnStartProc plays the opening and
 * sets the texts. The click handlers flip autoUser and autoBuy, and ShowTicks redraws both from
 * those fields. Confirm, cancel and close meet in ReadyClose, where m_closing lets the closing
 * start once.
 */
#include "modes/treasure/TreasureAlertView.h"

#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Treasure::View {

using GameBase::Language::Language;

void TreasureAlertView::InitFixedObjects() {
    Engine::UIBinder p(gameObject());
    m_contentLabel = p.TryGet<Engine::UILabel>("core/content");
    m_confirmLabel = p.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    m_cancelLabel = p.TryGet<Engine::UILabel>("core/btnCancel/Label");
    m_autoUserJingLi = p.TryGet<Engine::UILabel>("core/autoUse/Label");
    m_autoBuyJingLi = p.TryGet<Engine::UILabel>("core/autoBuy/Label");
    m_autoUserImage = gameObject()->Find("core/autoUse/tick");
    m_autoBuyImage = gameObject()->Find("core/autoBuy/tick");
    closeAniType = UI::UIUtil::EViewAniType::FullScreenView;
    RegisterMessage("ClickAutoUser", [this](const Engine::MessageArg&) { ClickAutoUser(); });
    RegisterMessage("ClickAutoBuy", [this](const Engine::MessageArg&) { ClickAutoBuy(); });
    RegisterMessage("ClickConfirmBtn", [this](const Engine::MessageArg&) { ClickConfirmBtn(); });
    RegisterMessage("ClickCancelBtn", [this](const Engine::MessageArg&) { ClickCancelBtn(); });
    RegisterMessage("ClickCloseBtn", [this](const Engine::MessageArg&) { ClickCloseBtn(); });
    ShowTicks();
}

void TreasureAlertView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
    Label(m_confirmLabel, Language::GetLanguageById(WordConfirm));
    Label(m_cancelLabel, Language::GetLanguageById(WordCancel));
    // The wording is picked at this moment, so setIsBaozi has to be called before the view starts.
    Label(m_autoUserJingLi, Language::GetLanguageById(isBaoziTxt ? WordAutoUseBaozi : WordAutoUse));
    Label(m_autoBuyJingLi, Language::GetLanguageById(WordAutoBuy));
    ShowTicks();
}

void TreasureAlertView::Content(const std::string& text) {
    Label(m_contentLabel, text);
}

void TreasureAlertView::ShowTicks() {
    Show(m_autoUserImage, autoUser);
    Show(m_autoBuyImage, autoBuy);
}

void TreasureAlertView::ClickAutoUser() {
    autoUser = !autoUser;
    ShowTicks();
}

void TreasureAlertView::ClickAutoBuy() {
    autoBuy = !autoBuy;
    ShowTicks();
}

void TreasureAlertView::ClickConfirmBtn() {
    if (m_closing)
        return;
    // Taken first: the callback may open the next view, and the ticks leave with this one.
    auto action = std::move(confirmAction);
    confirmAction = nullptr;
    // The ticks are read at confirm time. Starting from false, two taps on the first and one on
    // the second give (false, true).
    if (action)
        action(autoUser, autoBuy);
    ReadyClose();
}

void TreasureAlertView::ReadyClose() {
    if (m_closing)
        return;
    // Set before ClickClose, so a further confirm or close returns early.
    m_closing = true;
    ClickClose();
}

void TreasureAlertView::ResetAnim() {
    if (!core)
        return;
    // Rewinding first leaves core at the tween's starting scale; disabling stops it from moving
    // core again before it is destroyed.
    if (auto* tween = core->GetComponent<Engine::TweenScale>()) {
        tween->ResetToBeginning();
        tween->enabled(false);
        Engine::SceneObject::Destroy(tween);
    }
}

void TreasureAlertView::RealClose() {
    // The path is the key for closing, so it must match the one used to open the view.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Treasure::View
