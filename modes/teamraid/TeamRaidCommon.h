#pragma once

#include <cstdint>
#include <string>

#include "battle/team/TeamBattleController.h"
#include "battle/team/TeamBattleProxy.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"

// What the lobby screens share: the raid's model and controller and the player's own id.
namespace Zel::TeamBattle::View::Raid {

inline Model::TeamBattleProxy* Proxy() {
    return Model::TeamBattleProxy::instance;
}
inline Controller::TeamBattleController* Control() {
    return Controller::TeamBattleController::instance;
}
inline uint64_t MyId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->charId : 0;
}
// A raid operation by the player (or on `charId`) in the player's room.
inline void Opt(Protocol::RaidTeamOpt opt, uint64_t charId, uint64_t leaderId) {
    if (Controller::TeamBattleController* c = Control())
        c->C2SOptRaidTeam(opt, static_cast<uint32_t>(charId), leaderId);
}
inline uint64_t RoomLeader() {
    const Model::TeamBattleProxy* raid = Proxy();
    return raid ? raid->GetLeaderId() : 0;
}

}  // namespace Zel::TeamBattle::View::Raid
