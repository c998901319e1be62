/*
 * Keeps the list of nearby players for the home town and builds the record of the player's own
 * character. When the login completes it asks the game controller for the player list; the reply
 * arrives as a hub notification, is filtered into a fresh list and is then announced through
 * nearbyChanged. Start hooks up both the reply and the login event, and OnDestroy undoes them with
 * the same object and method pairs.
 */
#include "home/HomePlayers.h"

#include <unordered_set>

#include "framework/hub/Facade.h"
#include "framework/hub/MessageOf.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "protocol/proto/login.pb.h"

namespace Zel::Home::Model {

namespace P = Zel::Protocol;
using GameBase::MDebug;

thread_local HomePlayers* HomePlayers::instance = nullptr;

void HomePlayers::Awake() {
    Engine::ClaimSingleton(instance, this, "HomePlayers must be singleton");
}

void HomePlayers::Start() {
    if (Observers::IFacade* hub = Observers::Facade::Instance()) {
        hub->RegisterObserver(
            NEARBY_PLAYERS_RET,
            Observers::NotifyCallback(this, &HomePlayers::LOBBY2CLIENT_GETNEARBYPLAYERS_RET_Handler));
        // Remembers that a hub was there to register with, so OnDestroy removes the observer only
        // if it was really added.
        m_registered = true;
    }
    if (Game::GameController* controller = Game::GameController::Instance())
        controller->loginCompleteHandler.Add(this, &HomePlayers::OnLoginComplete);
}

void HomePlayers::OnDestroy() {
    if (m_registered)
        if (Observers::IFacade* hub = Observers::Facade::Instance())
            hub->RemoveObserver(
                NEARBY_PLAYERS_RET,
                Observers::NotifyCallback(this, &HomePlayers::LOBBY2CLIENT_GETNEARBYPLAYERS_RET_Handler));
    if (Game::GameController* controller = Game::GameController::Instance())
        controller->loginCompleteHandler.Remove(this, &HomePlayers::OnLoginComplete);
    Engine::ReleaseSingleton(instance, this);
}

void HomePlayers::OnLoginComplete() {
    if (Game::GameController* controller = Game::GameController::Instance())
        controller->RequestPlayerList();
}

// Joins two sources: id, name and fighting capacity come from the player info, the rest from the
// base resource values. Callers must handle the empty result.
std::optional<HomePlayerInfo> HomePlayers::OwnPlayer() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* info = game ? game->playerInfo() : nullptr;
    if (!info)
        return std::nullopt;
    HomePlayerInfo own;
    own.guid = info->charId;
    own.playerName = info->playerName;
    own.photoId = game->GetBaseRes(Game::EBaseResType::AvatarId);
    own.eGender = static_cast<Game::EGender>(game->GetBaseRes(Game::EBaseResType::PlayerGender));
    own.level = static_cast<uint16_t>(game->GetBaseRes(Game::EBaseResType::Level));
    own.vipLevel = static_cast<uint16_t>(game->GetBaseRes(Game::EBaseResType::VipLevel));
    own.fightingCapacity = info->PlayerEffect;
    return own;
}

bool HomePlayers::LOBBY2CLIENT_GETNEARBYPLAYERS_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetNearbyPlayers_Ret>(n);
    // A notification without this message in its body leaves the old list untouched and raises no
    // event.
    if (!msg)
        return false;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t own = game && game->playerInfo() ? game->playerInfo()->charId : 0;
    const uint32_t limit = Game::GameData::GetGameData().homePlayerNum;
    std::vector<HomePlayerInfo> players;
    std::unordered_set<uint64_t> seen;
    for (const P::NearbyPlayer& p : msg->players()) {
        // The own character and repeats are not other players; a reply longer than asked for is cut.
        if (p.charid() == own || !seen.insert(p.charid()).second)
            continue;
        // The check runs after the filter, so only kept players count, and a limit of 0 means no
        // cap. With limit 2, own id 7 and a reply of 7, 3, 3, 5, 9, players 3 and 5 are kept and 9
        // triggers the warning.
        if (limit > 0 && players.size() >= limit) {
            MDebug::LogWarning("nearby players: the reply holds more than the " + std::to_string(limit) +
                               " asked for; the rest are dropped");
            break;
        }
        players.push_back(HomePlayerInfo::FromNearby(p));
    }
    // The list is swapped in whole before the event, so listeners calling Nearby() see the
    // complete new list. References to elements of the old one end here.
    m_nearby = std::move(players);
    nearbyChanged.Invoke();
    return true;
}

}  // namespace Zel::Home::Model
