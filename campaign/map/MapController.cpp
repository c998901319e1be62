/*
 * Sends the formation and campaign requests and applies their replies. A request changes no local
 * state; the reply does, first in the player state, then in the hero model's attributes, and last
 * through MapProxy, which tells the listeners. Replies arrive through the route table, registered
 * in Start and removed in OnDestroy. Refused requests show the server's text and change nothing.
 */
#include "campaign/map/MapController.h"

#include "battle/BattleController.h"
#include "campaign/map/MapProxy.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/hub/RouteTable.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroProxy.h"
#include "protocol/proto/battle.pb.h"
#include "ui/Alert.h"

namespace Zel::Map::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

// One pointer per thread: it is null on a thread where no controller has claimed it, so use it on
// the thread that runs the component.
thread_local MapController* MapController::instance = nullptr;

namespace {
// Pairs each server command with its handler; a new reply needs a row here to be delivered.
const Observers::Route<MapController> kRoutes[] = {
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHANGE_FORMATION_RET),
     &MapController::S2C_ChangeFormationRet},
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_FESTIVITY_NTF),
     &MapController::S2C_FESTIVITY_NTF_Handler},
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_RESETEVALUATIONTIMES_RET),
     &MapController::S2C_ResetMapEvaluationTimesRet},
    {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_BUYMAPTIMES_RET),
     &MapController::S2C_BuyActivityMapTimesRet},
};
}  // namespace

void MapController::Awake() {
    Engine::ClaimSingleton(instance, this, "MapController must be singleton.");
    // _Star is both getter and setter, so the cast picks the overload that takes a value. Remove
    // in OnDestroy names the same overload to match this entry.
    Battle::Controller::BattleController::onStageStars.Add(
        this, static_cast<void (MapController::*)(uint32_t)>(&MapController::_Star));
}

void MapController::Start() {
    m_routes.Register(this, kRoutes, "formation MapController");
}

void MapController::OnDestroy() {
    // The callback and the routes are dropped before the singleton is released, so neither can
    // call a destroyed controller.
    Battle::Controller::BattleController::onStageStars.Remove(
        this, static_cast<void (MapController::*)(uint32_t)>(&MapController::_Star));
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

void MapController::SendMsg_C2S_ChangeFormation(const std::vector<uint32_t>& listHeroID,
                                                const std::vector<uint32_t>& assistHeroIDList,
                                                P::ChangeFormationType type) {
    P::CLIENT2LOBBY_ChangeFormation_Req req;
    // Ids are added in list order, so an id's position carries its seat: {12, 0, 7} is sent as
    // three entries with the middle seat empty.
    for (uint32_t id : listHeroID) req.add_formation(id);
    for (uint32_t id : assistHeroIDList) req.add_assistformation(id);
    req.set_type(type);
    Game::GameController::SendProtocol(req);
}

void MapController::SendMsg_C2S_ResetEvaluationTimes(uint32_t uiMapID) {
    P::CLIENT2LOBBY_ResetEvaluationTimes_Req req;
    req.set_instanceid(uiMapID);
    Game::GameController::SendProtocol(req);
}

void MapController::SendMsg_C2S_BuyActivityMapTimes() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_BuyMapTimesReq{});
}

bool MapController::S2C_ChangeFormationRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChangeFormation_Ret>(n);
    if (!msg)
        return false;
    // Any nonzero result is a refusal and doubles as the id of the text shown to the player.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return false;
    }
    const std::vector<uint32_t> formation(msg->formation().begin(), msg->formation().end());
    const std::vector<uint32_t> assist(msg->assistformation().begin(), msg->assistformation().end());
    Game::GameProxy* game = Game::GameProxy::Instance();
    // Tested before anything is written, so a reply that comes too early leaves no half-applied
    // formation.
    if (!game || !game->playerInfo()) {
        MDebug::LogWarning("formation reply before the player state; ignored");
        return false;
    }
    game->SetFormation(formation);
    // The player state keeps the lists only; the attributes that depend on them are the hero model's.
    if (auto* heroes = Hero::Model::HeroProxy::instance)
        heroes->SetFormationHeroPropertyData();
    game->SetSupportFormation(assist);
    // Told last, because the red dot tests that MapProxy sets off read both lists from the player
    // state and would otherwise judge the old seats.
    if (Model::MapProxy* proxy = Model::MapProxy::instance) {
        proxy->ChangeFormationSuccess(formation);
        proxy->ChangeSupportFormationSuccess(assist);
    }
    return true;
}

// The notification is accepted and its content is not read.
bool MapController::S2C_FESTIVITY_NTF_Handler(Observers::INotification*) {
    return true;
}

bool MapController::S2C_ResetMapEvaluationTimesRet(Observers::INotification*) {
    return true;
}

bool MapController::S2C_BuyActivityMapTimesRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_BuyMapTimesRet>(n);
    if (!msg)
        return false;
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return false;
    }
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The server's count replaces the stored one and is not added to it: a reply of 3 stores 3. It
    // is written before the event, so listeners that read it see the new value.
    if (game && game->playerInfo())
        game->playerInfo()->heroMapBuyCount = msg->count();
    if (Model::MapProxy* proxy = Model::MapProxy::instance)
        proxy->BuyActivityMapTimesSuccess();
    return true;
}

}  // namespace Zel::Map::Controller
