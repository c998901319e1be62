/*
 * Passes the advice calls on to the AideProxy model, which holds the current index, the tests and
 * the change event. With no proxy, both calls only log a warning.
 */
#include "guide/aide/AideController.h"

#include "framework/log/MDebug.h"
#include "guide/aide/AideProxy.h"

namespace Zel::Aide::Controller {

using Model::AideProxy;

// Set per thread: code on a thread other than the one that ran Awake sees null here.
thread_local AideController* AideController::instance = nullptr;

void AideController::Awake() {
    Engine::ClaimSingleton(instance, this, "AideController must be singleton");
}

void AideController::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void AideController::CanSetFunctionDic() {
    if (AideProxy* proxy = AideProxy::Instance())
        proxy->SetTotalCanShowAideDic();
    else
        GameBase::MDebug::LogWarning("AideController.CanSetFunctionDic: no AideProxy");
}

void AideController::SwitchToNextAide() {
    AideProxy* proxy = AideProxy::Instance();
    if (!proxy) {
        GameBase::MDebug::LogWarning("AideController.SwitchToNextAide: no AideProxy");
        return;
    }
    // The index moves first so that CanShowAideBtn works from the new position, and the handlers
    // run last so that they see its outcome.
    proxy->CurIndex(proxy->CurIndex() + 1);
    proxy->CanShowAideBtn();
    proxy->changeAideBtnHandler.Invoke();
}

}  // namespace Zel::Aide::Controller
