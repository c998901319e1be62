/*
 * Carries the event's traffic between the lobby server and RegressionProxy. Start connects three
 * server messages to handlers through the route table and registers an opener for the event's
 * window; the handlers unpack a message and pass it to the proxy, which keeps the state and tells
 * the window. Requests go the other way: the window calls DoGetRetrunTaskReward, and the reply
 * comes back through the reward handler. OnDestroy undoes what Start set up, so the two must stay
 * in step.
 */
#include "economy/regression/RegressionController.h"

#include "economy/regression/RegressionProxy.h"
#include "economy/regression/RegressionView.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Regression::Controller {

using GameBase::MDebug;
using Model::RegressionProxy;
namespace P = Zel::Protocol;

thread_local RegressionController* RegressionController::instance = nullptr;

namespace {
RegressionProxy* Proxy() {
    // The model is a separate component that may not exist when a message arrives; the handlers
    // then drop the message after this log line.
    RegressionProxy* proxy = RegressionProxy::Instance();
    if (!proxy)
        MDebug::LogError("regression message without the regression model");
    return proxy;
}
}  // namespace

const std::vector<RegressionController::Route>& RegressionController::Routes() {
    using C = RegressionController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_RETURNSYSTEM_NTF), &C::LOBBY2CLIENT_RETURNSYSTEM_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETRETURNTASKREWARD_RET),
         &C::LOBBY2CLIENT_GETRETURNTASKREWARD_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_UPDATERETURNTASK_RET),
         &C::LOBBY2CLIENT_UPDATERETURNTASK_RET_Handler},
    };
    return routes;
}

void RegressionController::Awake() {
    Engine::ClaimSingleton(instance, this, "RegressionController must be singleton");
}

void RegressionController::Start() {
    m_routes.Register(this, Routes(), "RegressionController");
    // The value selects the vertical tab.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::Regression, [](uint64_t index) {
            // The window manager and the view are looked up at call time, since the lambda
            // outlives Start and captures nothing.
            UI::UIMgr* ui = UI::UIMgr::Instance();
            if (!ui)
                return;
            // An already open window is reused, so a second call just switches its tab; a fresh
            // one keeps the index until its tab buttons exist.
            auto* view = ui->Get<View::RegressionView>(View::RegressionView::PrefabPath);
            if (!view)
                view = ui->Open<View::RegressionView>(View::RegressionView::PrefabPath);
            if (view)
                view->DefaultIndex(static_cast<uint32_t>(index));
        });
}

void RegressionController::OnDestroy() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RemoveFunctionWindow(Game::FunctionType::Regression);
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

void RegressionController::DoGetRetrunTaskReward(uint32_t id, uint32_t choose) {
    P::CLIENT2LOBBY_GetReturnTaskReward_Req req;
    req.set_id(id);
    req.set_choose(choose);
    Game::GameController::SendProtocol(req);
}

bool RegressionController::LOBBY2CLIENT_RETURNSYSTEM_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ReturnSystem_Ntf>(n);
    if (!msg)
        return true;
    MDebug::Log("regression ntf");
    if (RegressionProxy* proxy = Proxy())
        proxy->Init(msg->return_time(), msg->task(), msg->end_time(),
                    std::vector<uint32_t>(msg->open_type().begin(), msg->open_type().end()), msg->isreturn());
    return true;
}

bool RegressionController::LOBBY2CLIENT_GETRETURNTASKREWARD_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetReturnTaskReward_Ret>(n);
    if (!msg)
        return true;
    MDebug::Log("get regression reward");
    // A nonzero result is itself the language id of the error text; the model stays as it was, so
    // the row on screen does not change.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(GameBase::Language::Language::GetLanguageById(msg->ret()));
        return true;
    }
    // The reply carries both the task's new state and what was granted, so the proxy needs no
    // second message to update the row.
    if (RegressionProxy* proxy = Proxy())
        proxy->GetTaskReward(msg->task(), msg->sources());
    return true;
}

bool RegressionController::LOBBY2CLIENT_UPDATERETURNTASK_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_UpdateReturnTask_Ntf>(n);
    if (!msg)
        return true;
    MDebug::Log("update regression ");
    if (RegressionProxy* proxy = Proxy())
        proxy->UpdateTaskInfo(msg->task());
    return true;
}

}  // namespace Zel::Regression::Controller
