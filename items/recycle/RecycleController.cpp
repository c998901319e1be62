/*
 * Sends the two recycle requests to the server and passes the sources in their replies to
 * RecycleProxy. Awake claims the singleton and installs the recycle helpers, Start registers the
 * reply routes and windows, and OnDestroy takes all of this back. A reply handler lifts the screen
 * mask itself when the message or the model is missing, since nothing further down would then do
 * it.
 */
#include "items/recycle/RecycleController.h"

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "items/recycle/RecycleProxy.h"
#include "items/recycle/RecycleUtil.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"

namespace Zel::Recycle::Controller {

using GameBase::MDebug;
namespace P = Zel::Protocol;

// Each thread has its own pointer, so Instance() returns null on a thread where no controller has
// claimed it.
thread_local RecycleController* RecycleController::instance = nullptr;

const std::vector<RecycleController::Route>& RecycleController::Routes() {
    using C = RecycleController;
    // Built on the first call and kept for the life of the program.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_RESOLVELOOK_RET), &C::LOBBY2CLIENT_RESOLVELOOK_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_RESOLVERET), &C::LOBBY2CLIENT_RESOLVERET_Handler},
    };
    return routes;
}

void RecycleController::Awake() {
    Engine::ClaimSingleton(instance, this, "RecycleController must be singleton");
    RecycleUtil::Install();
}

void RecycleController::Start() {
    m_routes.Register(this, Routes(), "RecycleController");
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        RecycleUtil::RegisterWindows(*game);
        // Remembers that the windows were registered, as the game proxy may be missing here.
        // OnDestroy removes them only in that case.
        m_windows = true;
    }
}

void RecycleController::OnDestroy() {
    m_routes.Remove();
    if (m_windows)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            RecycleUtil::RemoveWindows(*game);
    // Tested before the singleton is released, while instance can still equal this. A duplicate
    // component being destroyed must not uninstall what the real one set up.
    if (instance == this)
        RecycleUtil::Uninstall();
    Engine::ReleaseSingleton(instance, this);
}

void RecycleController::DoPreview(const std::vector<P::ResolveItem>& items) {
    P::CLIENT2LOBBY_ResolveLook_Req req;
    // add_items appends an empty element and returns a pointer to it, which the assignment fills
    // with a copy. The caller's list stays unchanged.
    for (const P::ResolveItem& item : items) *req.add_items() = item;
    Game::GameController::SendProtocol(req);
}

void RecycleController::DoRecycle(const std::vector<P::ResolveItem>& items) {
    P::CLIENT2LOBBY_ResolveReq req;
    for (const P::ResolveItem& item : items) *req.add_items() = item;
    Game::GameController::SendProtocol(req);
}

// Handles the preview reply. Each path returns true, including those for a missing message or an
// error.
bool RecycleController::LOBBY2CLIENT_RESOLVELOOK_RET_Handler(Observers::INotification* n) {
    MDebug::LogWarning("收到回收预览");
    auto msg = n ? n->Body().As<P::LOBBY2CLIENT_ResolveLook_Ret>() : nullptr;
    if (!msg) {
        MDebug::LogError("recycle look reply without a message");
        UI::Alert::HideMaskView();
        return true;
    }
    // A true result ends the handling, so the sources of a refused request do not reach the model.
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    if (Model::RecycleProxy* proxy = Model::RecycleProxy::Instance())
        proxy->GetRcyclePreview(msg->sources());
    else
        UI::Alert::HideMaskView();
    return true;
}

// Takes the same path as the preview reply, but passes the sources on as items really received.
bool RecycleController::LOBBY2CLIENT_RESOLVERET_Handler(Observers::INotification* n) {
    MDebug::LogWarning("收到回收道具");
    auto msg = n ? n->Body().As<P::LOBBY2CLIENT_ResolveRet>() : nullptr;
    if (!msg) {
        MDebug::LogError("recycle reply without a message");
        UI::Alert::HideMaskView();
        return true;
    }
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    // The reward pop-up lifts the mask when it opens.
    if (Model::RecycleProxy* proxy = Model::RecycleProxy::Instance())
        proxy->GetRecycleItem(msg->sources());
    else
        UI::Alert::HideMaskView();
    return true;
}

}  // namespace Zel::Recycle::Controller
