/*
 * Sends god weapon promotions, applies the server's replies and tells the screens through events.
 * A request is checked against the costs of the next level, then sent with _onPromoting raised.
 * The reply updates the proxy first and then invokes the events, so listeners read the new level.
 * While the flag is up, notices of new rewards are ignored. Start and OnDestroy mirror each other
 * in registering the routes and the function window.
 */
#include "heroscreens/godweapon/GodWeaponController.h"

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/godweapon/GodWeaponInfo.h"
#include "heroscreens/godweapon/GodWeaponListView.h"
#include "heroscreens/godweapon/GodWeaponProxy.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::GodWeapon::Controller {

using GameBase::Language::Language;
using Model::GodWeaponProxy;
namespace P = Zel::Protocol;

thread_local GodWeaponController* GodWeaponController::instance = nullptr;

const std::vector<GodWeaponController::Route>& GodWeaponController::Routes() {
    using C = GodWeaponController;
    // Pairs each message name with its member handler. Built once and shared; the target object is
    // supplied when Start registers the table.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_HANDBOOK_STRENGTH_RET),
         &C::LOBBY2CLIENT_HANDBOOK_STRENGTH_RET_Handler},
        {Game::GameController::NOTIFICATION_GOT_NEW_REWARDS, &C::GotNewItemsHandler},
    };
    return routes;
}

void GodWeaponController::Awake() {
    Engine::ClaimSingleton(instance, this, "GodWeaponController must be singleton");
}

void GodWeaponController::Start() {
    m_routes.Register(this, Routes(), "GodWeaponController");
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        proxy->RegisterFunctionWindow(Game::FunctionType::GodWeapon, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(View::GodWeaponListView::PATH);
        });
        // Remembers that the window was registered, so OnDestroy removes only what this object
        // added.
        m_window = true;
    }
}

void GodWeaponController::OnDestroy() {
    m_routes.Remove();
    if (m_window)
        if (Game::GameProxy* proxy = Game::GameProxy::Instance())
            proxy->RemoveFunctionWindow(Game::FunctionType::GodWeapon);
    Engine::ReleaseSingleton(instance, this);
}

bool GodWeaponController::SendPromoteWeaponRequest(const Model::GodWeaponInfo& info) {
    // No next row means the weapon is at its top level or unknown, so nothing is sent.
    Model::GodWeaponData::Row next = info.GetNextLevelData();
    if (!next)
        return false;
    // Only the first entry of each cost cell counts.
    for (const auto* cell : {&next->promoteBaseCost, &next->promoteItemCost}) {
        // An empty cell costs nothing and is skipped.
        if (cell->empty())
            continue;
        const Game::GameResData& cost = cell->front();
        // Owning exactly the needed count is enough: with a cost of 5, 5 passes and 4 shows the
        // lack tips and stops.
        if (UI::GameResUtil::GetGameResCount(cost) < cost.count) {
            UI::UIUtil::ShowResTips(cost, Game::ResTipsType::Lack);
            return false;
        }
    }
    // Raised before sending, so a reward notice arriving ahead of the reply is already ignored.
    _onPromoting = true;
    P::CLIENT2LOBBYHandBookStrengthReq req;
    req.set_weaponindex(info.WeaponId());
    Game::GameController::SendProtocol(req);
    return true;
}

bool GodWeaponController::LOBBY2CLIENT_HANDBOOK_STRENGTH_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTHandBookStrengthRet>(n);
    if (!msg)
        return false;
    // A non-zero result doubles as the word id of the error text. The level is left alone, and the
    // flag is lowered so reward notices count again.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        _onPromoting = false;
        return false;
    }
    const auto weaponId = static_cast<uint32_t>(msg->weaponindex());
    if (GodWeaponProxy* proxy = GodWeaponProxy::Instance()) {
        // Levels are held in one byte, so only the low eight bits are kept: 12 stays 12, 257 would
        // become 1.
        proxy->RefreshWeaponLevel(weaponId, static_cast<uint8_t>(msg->weaponlv() & 0xff));
        proxy->RefreshReminders();
    }
    refreshWeaponInfoDelegate.Invoke(weaponId);
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        heroes->SetAllHeroPropertyData();
    // Lowered last, so a reward notice raised from within the steps above is still ignored.
    _onPromoting = false;
    return true;
}

bool GodWeaponController::GotNewItemsHandler(Observers::INotification*) {
    // The promotion reply does its own refresh, so this one would be repeated work.
    if (_onPromoting)
        return true;
    if (GodWeaponProxy* proxy = GodWeaponProxy::Instance())
        proxy->RefreshReminders();
    refreshWeaponAllInfoDelegate.Invoke();
    return true;
}

}  // namespace Zel::GodWeapon::Controller
