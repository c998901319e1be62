/*
 * Connects the continued first-recharge offer with the server and with the client's recharge
 * buttons. Start registers the packet routes, the recharge function window and two main-screen
 * links, and OnDestroy takes them back. The server's notice goes into FirstRechargeProxy; a
 * confirmed camp goes out through RequestChoose, and the reply either shows an error or opens the
 * recharge window.
 */
#include "economy/firstrecharge/FirstRechargeController.h"

#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "home/mainui/HomeLinks.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "ui/Alert.h"
#include "ui/util/RechargeEntry.h"

namespace Zel::FirstRecharge::Controller {

using GameBase::Language::Language;
namespace P = Zel::Protocol;

// Each thread has its own pointer, so an instance claimed on one thread is not seen from another.
thread_local FirstRechargeController* FirstRechargeController::instance = nullptr;

const std::vector<FirstRechargeController::Route>& FirstRechargeController::Routes() {
    using C = FirstRechargeController;
    // Built on the first call and shared afterwards, so the reference returned stays valid.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_CONTINUE_CHARGE_NTF), &C::LOBBY2CLIENT_CONTINUE_CHARGE_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_CONTINUE_CHARGE_CHOOSE_RET),
         &C::LOBBY2CLIENT_CONTINUE_CHARGE_CHOOSE_RET_Handler},
    };
    return routes;
}

void FirstRechargeController::Awake() {
    Engine::ClaimSingleton(instance, this, "FirstRechargeController must be singleton");
}

void FirstRechargeController::Start() {
    m_routes.Register(this, Routes(), "FirstRechargeController");
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::Recharge,
                                     [](uint64_t) { OpenRechargeOffersFirst(); });
    // The main screen's recharge and diamond buttons ask the same question first.
    MainUI::HomeLinks::Get().openFirstRechargeView = [] {
        // Looked up at each click rather than captured, so the link follows the proxy's lifetime.
        // False means no offer was opened.
        Model::FirstRechargeProxy* proxy = Model::FirstRechargeProxy::Instance();
        return proxy && proxy->OpenFirstRechargeView();
    };
    MainUI::HomeLinks::Get().firstRechargeName = [] {
        const Model::FirstRechargeProxy* proxy = Model::FirstRechargeProxy::Instance();
        return proxy ? proxy->GetFirstRechargeName() : std::string();
    };
}

void FirstRechargeController::OnDestroy() {
    // Must come before the singleton is released below, and keeps an object that is not the
    // current instance from clearing the links.
    if (instance == this) {
        MainUI::HomeLinks::Get().openFirstRechargeView = nullptr;
        MainUI::HomeLinks::Get().firstRechargeName = nullptr;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RemoveFunctionWindow(Game::FunctionType::Recharge);
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

// The result says the request was handed over, not that the server accepted it; that comes with
// the choose reply. The index counts from 0, unlike the camp number in the confirmation text.
bool FirstRechargeController::RequestChoose(uint32_t index) {
    P::CLIENT2LOBBYContinueChargeChooseReq req;
    req.set_choose(index);
    Game::GameController::SendProtocol(req);
    return true;
}

bool FirstRechargeController::LOBBY2CLIENT_CONTINUE_CHARGE_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTContinueChargeNtf>(n);
    if (!msg)
        return false;
    // A missing model is logged and the notice still counts as handled; false is kept for a
    // message that cannot be read.
    if (Model::FirstRechargeProxy* proxy = Model::FirstRechargeProxy::Instance())
        proxy->SetFirstChargeInfo(*msg);
    else
        GameBase::MDebug::LogError("continued first recharge without its model");
    return true;
}

bool FirstRechargeController::LOBBY2CLIENT_CONTINUE_CHARGE_CHOOSE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTContinueChargeChooseRet>(n);
    if (!msg)
        return false;
    // Any code but zero doubles as the language id of the error text, and the recharge window
    // stays closed.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return false;
    }
    // Opens the window directly, since going through OpenRechargeOffersFirst could lead back to an
    // offer.
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::None);
    return true;
}

void FirstRechargeController::OpenRechargeOffersFirst() {
    Model::FirstRechargeProxy* proxy = Model::FirstRechargeProxy::Instance();
    // An offer that opened takes the place of the recharge window; without a proxy or an offer the
    // player goes straight there.
    if (proxy && proxy->OpenFirstRechargeView())
        return;
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::None);
}

}  // namespace Zel::FirstRecharge::Controller
