/*
 * Refresh alone decides whether the button shows. It runs from Start, from the proxy's event and
 * from its own timed retry, and each time reads the proxy's wait and held suggestion afresh. A
 * press only opens the pop-up and leaves the button as it is.
 */
#include "guide/aide/AideEntry.h"

#include <string>

#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "guide/aide/AideController.h"
#include "guide/aide/AideProxy.h"
#include "guide/aide/AideView.h"
#include "ui/UIMgr.h"

namespace Zel::Aide::View {

using Model::AideProxy;

void AideEntry::Awake() {
    RegisterMessage(ClickMessage, [this](const Engine::MessageArg&) { ClickAide(); });
    // The name is the one Refresh passes to Invoke and CancelInvoke for its timed retry.
    RegisterMessage("Refresh", [this](const Engine::MessageArg&) { Refresh(); });
}

void AideEntry::Start() {
    // The tests must be in place before the first search, or it finds nothing.
    if (Controller::AideController* controller = Controller::AideController::Instance())
        controller->CanSetFunctionDic();
    if (AideProxy* proxy = AideProxy::Instance()) {
        proxy->changeAideBtnHandler.Add(this, &AideEntry::Refresh);
        m_following = true;
    }
    Refresh();
}

void AideEntry::OnDestroy() {
    if (m_following)
        if (AideProxy* proxy = AideProxy::Instance())
            proxy->changeAideBtnHandler.Remove(this);
}

void AideEntry::Refresh() {
    // A call from the event can arrive while a retry is still queued; dropping that retry keeps at
    // most one pending.
    CancelInvoke("Refresh");
    AideProxy* proxy = AideProxy::Instance();
    bool show = false;
    if (proxy && proxy->DelayDone()) {
        // A held suggestion is kept without testing it again; only an empty slot starts a search.
        if (!proxy->NextAideData())
            proxy->CanShowAideBtn();
        show = proxy->NextAideData() != nullptr;
    } else if (proxy) {
        Invoke("Refresh", RecheckSeconds);
    }
    // Only the change from shown to hidden stamps the time, so refreshes while hidden don't
    // prolong the wait. Hidden at second 1000, the entry may search again from 1060.
    if (m_shown && !show && proxy)
        if (const Game::GameProxy* game = Game::GameProxy::Instance())
            proxy->hideBtnServerTime = game->ServerTimeTicksSEC();
    if (show != m_shown || !m_logged) {
        m_logged = true;
        GameBase::MDebug::Log(show ? "advice entry: shown for function " +
                                         std::to_string(proxy->NextAideData()->functionID)
                                   : std::string("advice entry: hidden"));
    }
    m_shown = show;
    if (Engine::SceneObject* b = button.get(); b && b->activeSelf() != show)
        b->SetActive(show);
}

void AideEntry::ClickAide() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || !ui->Open(AideView::PATH))
        GameBase::MDebug::LogWarning(std::string("advice entry: ") + AideView::PATH + " did not open");
}

}  // namespace Zel::Aide::View
