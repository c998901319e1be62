/*
 * Sends the hero unlock request and routes the server's reply into the unlock model. The reply
 * route and the window opener are installed in Start and taken down in OnDestroy. A request
 * changes no local state: only a reply with result 0 reaches HeroAwakeProxy, which updates the
 * lists and notifies its listeners.
 */
#include "heroscreens/heroawake/HeroAwakeController.h"

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "heroscreens/heroawake/HeroAwakeProxy.h"
#include "heroscreens/heroawake/HeroAwakeView.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::HeroAwake::Controller {

using GameBase::Language::Language;
namespace P = Zel::Protocol;

thread_local HeroAwakeController* HeroAwakeController::instance = nullptr;

const std::vector<HeroAwakeController::Route>& HeroAwakeController::Routes() {
    using C = HeroAwakeController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_HERO_AWAKE_RET), &C::LOBBY2CLIENT_HERO_AWAKE_RET_Handler},
    };
    return routes;
}

void HeroAwakeController::Awake() {
    Engine::ClaimSingleton(instance, this, "HeroAwakeController must be singleton");
}

void HeroAwakeController::Start() {
    m_routes.Register(this, Routes(), "HeroAwakeController");
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        proxy->RegisterFunctionWindow(Game::FunctionType::HeroAwake, [](uint64_t) {
            // The UI manager is looked up each time the window is opened, so nothing is held from
            // Start.
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(View::HeroAwakeView::PrefabPath);
        });
        // Remembers that the opener was registered, so OnDestroy removes it only in that case.
        m_window = true;
    }
}

void HeroAwakeController::OnDestroy() {
    m_routes.Remove();
    if (m_window)
        if (Game::GameProxy* proxy = Game::GameProxy::Instance())
            proxy->RemoveFunctionWindow(Game::FunctionType::HeroAwake);
    Engine::ReleaseSingleton(instance, this);
}

void HeroAwakeController::DoHeroAwake(uint32_t templateId) {
    P::CLIENT2LOBBY_HeroAwake_Req req;
    req.set_templateid(templateId);
    Game::GameController::SendProtocol(req);
}

bool HeroAwakeController::LOBBY2CLIENT_HERO_AWAKE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_HeroAwake_Ret>(n);
    if (!msg)
        return false;
    // A nonzero result doubles as the language id of the error text. The reply still counts as
    // handled, and the model stays untouched.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    // Without a model the reply is dropped, yet still reported as handled.
    if (Model::HeroAwakeProxy* proxy = Model::HeroAwakeProxy::Instance())
        proxy->SetHeroAwarkInfo(msg->templateid(), msg->sources());
    return true;
}

}  // namespace Zel::HeroAwake::Controller
