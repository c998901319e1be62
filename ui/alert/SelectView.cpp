/*
 * Binds the dialog's widgets once, then copies the public fields onto them in Refresh, which runs
 * every frame. The buttons arrive as messages or as ClickClose and all end in CloseThenRun, which
 * closes the view by its path before the chosen action runs. The widget references may be null, so
 * each use is guarded.
 */
#include "ui/alert/SelectView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"

namespace Zel::UI {

void SelectView::InitFixedObjects() {
    // Every part is optional: the dialog also works as a bare view when no layout could be loaded.
    Engine::UIBinder parts(gameObject());
    titleLabel = parts.TryGet<Engine::UILabel>("core/title");
    contentLabel = parts.TryGet<Engine::UILabel>("core/content");
    m_confirmLabel = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    m_cancelLabel = parts.TryGet<Engine::UILabel>("core/btnCancel/Label");
    m_btnCancel = gameObject()->Find("core/btnCancel");
    m_btnClose = gameObject()->Find("core/btnClose");
    m_costRoot = gameObject()->Find("core/cost");
    m_cost = parts.TryGet<CommonCoinUI>("core/cost");
    // Keeps the layout's own wording, because Refresh overwrites the label and falls back to this
    // text whenever confirmText is empty.
    if (m_confirmLabel)
        m_layoutConfirmText = m_confirmLabel->text();
    if (m_cancelLabel)
        m_layoutCancelText = m_cancelLabel->text();
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { Confirm(); });
    RegisterMessage("ClickCancel", [this](const Engine::MessageArg&) { Cancel(); });
}

void SelectView::Refresh() {
    // Each widget is compared before it is written, since this runs every frame and mostly finds
    // nothing changed.
    if (titleLabel && titleLabel->text() != title)
        titleLabel->text(title);
    if (contentLabel && contentLabel->text() != content)
        contentLabel->text(content);
    const std::string& confirm = confirmText.empty() ? m_layoutConfirmText : confirmText;
    if (m_confirmLabel && m_confirmLabel->text() != confirm)
        m_confirmLabel->text(confirm);
    const std::string& cancel = cancelText.empty() ? m_layoutCancelText : cancelText;
    if (m_cancelLabel && m_cancelLabel->text() != cancel)
        m_cancelLabel->text(cancel);
    if (m_btnCancel && m_btnCancel->activeSelf() != HasCancel())
        m_btnCancel->SetActive(HasCancel());
    if (m_btnClose && m_btnClose->activeSelf() != HasClose())
        m_btnClose->SetActive(HasClose());
    // A cost of type Null hides the cost row just as an unset one does.
    const bool showCost = cost.has_value() && cost->eGameResType != Game::EGameResType::Null;
    if (m_costRoot && m_costRoot->activeSelf() != showCost)
        m_costRoot->SetActive(showCost);
    if (showCost && m_cost && !(m_cost->Shown() == *cost))
        m_cost->SetGameResType(*cost, 0, -1, false);
}

void SelectView::CloseThenRun(std::function<void()> action) {
    // Closing destroys this component at the end of the frame, and the action may open another dialog on the
    // same path or restart the game, so it runs last.
    if (UIMgr* ui = UIMgr::Instance())
        ui->Close(PATH);
    if (action)
        action();
}

void SelectView::Confirm() {
    // The action is passed by value, so CloseThenRun runs its own copy and does not depend on this
    // component's field.
    CloseThenRun(confirmAction);
}
void SelectView::Cancel() {
    CloseThenRun(cancelAction);
}
void SelectView::ClickClose() {
    CloseThenRun(closeAction);
}

}  // namespace Zel::UI
