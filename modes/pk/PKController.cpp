/*
 * Runs one duel request at a time, from the friend card's hook to the start of the battle. Kill
 * registers the reply route, raises the waiting flag and sends the request; the reply handler
 * lowers the flag, drops the route and hands the battle's start data to the game controller. The
 * flag and the route change together, and a new login bundle resets both.
 */
#include "modes/pk/PKController.h"

#include "battle/BattleStartInfo.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EMapSubType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "social/friend/FriendInfoView.h"
#include "ui/Alert.h"

namespace Zel::PK {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

thread_local PKController* PKController::instance = nullptr;

const std::vector<PKController::Route>& PKController::Routes() {
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GETPKBATTLEPLAYER_RET),
         &PKController::LOBBY2CLIENT_GetPKBattlePlayer_Ret_Handler},
    };
    return routes;
}

void PKController::Awake() {
    Engine::ClaimSingleton(instance, this, "PKController must be singleton");
}

// The hook captures nothing and looks the controller up at each call, so it holds no pointer to a
// destroyed one. m_hooked records that the login handler was really added, which OnDestroy needs
// to know before removing it.
void PKController::Start() {
    // The friend card sits below the duel: it reaches it through this hook.
    Friend::View::FriendInfoView::startDuel = [](uint64_t charId) {
        if (PKController* c = Instance())
            c->Kill(charId);
    };
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->charInfoModelsHandler.Add(this, &PKController::OnCharInfo);
        m_hooked = true;
    }
}

void PKController::OnDestroy() {
    m_routes.Remove();
    if (m_hooked)
        if (Game::GameController* gc = Game::GameController::Instance())
            gc->charInfoModelsHandler.Remove(this, &PKController::OnCharInfo);
    // Only the current singleton clears the hook, so the end of a duplicate leaves it in place.
    // The test has to read instance before the singleton is released.
    if (instance == this)
        Friend::View::FriendInfoView::startDuel = nullptr;
    Engine::ReleaseSingleton(instance, this);
}

// A new login bundle (a reconnection) means the awaited reply will never come: a later duel must not be
// ignored for ever.
void PKController::OnCharInfo(const P::LOBBY2CLIENT_CharInfo&) {
    StopWaiting();
}

void PKController::StopWaiting() {
    _isKilling = false;
    m_routes.Remove();
}

void PKController::Kill(uint64_t charId) {
    if (_isKilling)
        return;
    // The route is in place before the request goes out, so the reply finds its handler. If
    // registration fails, the flag is still false and a later call can try again.
    if (!m_routes.Register(this, Routes(), "PKController"))
        return;
    _isKilling = true;
    P::CLIENT2LOBBY_GetPKBattlePlayer_Req req;
    req.set_charid(charId);
    Game::GameController::SendProtocol(req);
}

bool PKController::LOBBY2CLIENT_GetPKBattlePlayer_Ret_Handler(Observers::INotification* n) {
    // Waiting ends before the reply is checked, so each failure below leaves the controller ready
    // for another duel.
    StopWaiting();
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetPKBattlePlayer_Ret>(n);
    if (!msg) {
        MDebug::LogError("duel: reply without a body");
        return false;
    }
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return false;
    }
    const uint32_t mapId = Game::GameData::GetGameData().pkMapID;
    auto start = MapNew::MapNewUtil::InitBattleStartInfo(
        Game::EMapSubType::PK, mapId, msg->has_battle_player() ? &msg->battle_player() : nullptr,
        msg->has_enemy_player() ? &msg->enemy_player() : nullptr);
    if (!start) {
        MDebug::LogError("duel: map " + std::to_string(mapId) + " cannot be fought");
        return false;
    }
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    return true;
}

}  // namespace Zel::PK
