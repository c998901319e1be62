/*
 * Sends compose requests, handles their replies and ties the compose function to the rest of the
 * game. Awake claims the singleton and installs the reminder query, Start registers the reply
 * route and the function window, and OnDestroy undoes all of it. A request leaves through
 * DoComposeItem; its reply comes back through the route table to the handler, which passes the
 * rewards on and then raises refreshComposeViewDelegate.
 */
#include "items/compose/ComposeController.h"

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "items/compose/ComposeBagView.h"
#include "items/compose/ComposeUtil.h"
#include "items/rewards/GetAwardController.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Compose::Controller {

using GameBase::MDebug;
namespace P = Zel::Protocol;

thread_local ComposeController* ComposeController::instance = nullptr;

const std::vector<ComposeController::Route>& ComposeController::Routes() {
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_SYNSOURCE_RET),
         &ComposeController::LOBBY2CLIENT_SYNSOURCE_RET_Handler},
    };
    return routes;
}

void ComposeController::Awake() {
    Engine::ClaimSingleton(instance, this, "ComposeController must be singleton");
    ComposeUtil::Install();
}

void ComposeController::Start() {
    m_routes.Register(this, Routes(), "ComposeController");
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->RegisterFunctionWindow(Game::FunctionType::Compose, [](uint64_t value) {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            // Masking off the top bit keeps the cast index from going negative: 0x80000002 becomes
            // 2. If no view could be opened, the value is dropped.
            if (auto* view =
                    ui ? ui->Open<View::ComposeBagView>(View::ComposeBagView::m_strPrefabPath) : nullptr)
                view->DefaultSelectedIndex(static_cast<int32_t>(value & 0x7fffffffu));
        });
        // Set only when there was a GameProxy to register with, so OnDestroy does not remove a
        // window this component never registered.
        m_windows = true;
    }
}

void ComposeController::OnDestroy() {
    m_routes.Remove();
    if (m_windows)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::Compose);
    // Tested before ReleaseSingleton, and only for the owning instance: a second component being
    // destroyed must not take away the reminder of the live one.
    if (instance == this)
        ComposeUtil::Uninstall();
    Engine::ReleaseSingleton(instance, this);
}

void ComposeController::DoComposeItem(uint32_t id, uint32_t count) {
    P::CLIENT2LOBBY_SynSource_Req req;
    req.set_synid(id);
    req.set_synnum(count);
    Game::GameController::SendProtocol(req);
}

bool ComposeController::LOBBY2CLIENT_SYNSOURCE_RET_Handler(Observers::INotification* n) {
    auto msg = n ? n->Body().As<P::LOBBY2CLIENT_SynSource_Ret>() : nullptr;
    if (!msg) {
        MDebug::LogError("compose reply without a message");
        return true;
    }
    // The number picker's confirm masks the screen until the reply; a refusal must lift it too.
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    UI::Alert::HideMaskView();
    const auto rewards = UI::GameResUtil::ParseGameResDataList(&msg->sources());
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(rewards);
    // Raised only on success and after the rewards were handed over; a refused compose returns
    // earlier and triggers no refresh.
    if (!refreshComposeViewDelegate.Empty())
        refreshComposeViewDelegate.Invoke();
    return true;
}

}  // namespace Zel::Compose::Controller
