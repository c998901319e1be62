/*
 * Carries the world boss's rank and friend traffic between the server and the two proxies. Each
 * controller claims its singleton in Awake, registers its reply routes in Start and takes them
 * back in OnDestroy. Requests return nothing: the answer arrives later at a handler, which drops
 * refused or unrelated replies and stores the rest in a proxy or, for a friend's details, opens
 * them through FriendController.
 */
#include "modes/worldboss/WorldBossLeaderboardController.h"

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "modes/worldboss/WorldBossProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "social/friend/FriendController.h"

namespace Zel::WorldBoss::Controller {

using Model::WorldBossLeaderboardProxy;
namespace P = Zel::Protocol;

// One pointer per thread, null until Awake claims it, so callers have to test Instance().
thread_local WorldBossLeaderboardController* WorldBossLeaderboardController::instance = nullptr;
thread_local WorldBossFriendController* WorldBossFriendController::instance = nullptr;

// --- leaderboard

const std::vector<WorldBossLeaderboardController::Route>& WorldBossLeaderboardController::Routes() {
    using C = WorldBossLeaderboardController;
    // Built once and shared by all instances; the entries are member pointers that Register ties
    // to one object.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GETRANKDATA_RET), &C::LOBBY2CLIENT_GetRankData_Ret_Handler},
    };
    return routes;
}

void WorldBossLeaderboardController::Awake() {
    Engine::ClaimSingleton(instance, this, "WorldBossLeaderboardController must be singleton.");
}

void WorldBossLeaderboardController::Start() {
    m_routes.Register(this, Routes(), "WorldBossLeaderboardController");
}

void WorldBossLeaderboardController::OnDestroy() {
    // The routes go first, so no reply can reach the component after it has given up the
    // singleton.
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

// The kind is cast to the protocol's enum unchecked, so callers must pass one of its values.
void WorldBossLeaderboardController::RequestRankData(uint32_t kind) {
    P::CLIENT2LOBBY_GetRankData_Req req;
    req.set_type(static_cast<P::ERankType>(kind));
    Game::GameController::SendProtocol(req);
}

bool WorldBossLeaderboardController::LOBBY2CLIENT_GetRankData_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetRankData_Ret>(n);
    // The rank feature shows the refusals of the same reply. Every kind goes on: the board keeps its own two.
    if (!msg || msg->ret() != 0)
        return true;
    // The kind is taken from the reply itself, not remembered from the request, so replies to
    // several requests may arrive in any order.
    if (WorldBossLeaderboardProxy* board = WorldBossLeaderboardProxy::Instance())
        board->ReceiveRankInfo(msg->info(), static_cast<uint32_t>(msg->info().type()));
    // Invoked after the board has taken the data, so listeners read the new ranks. It fires for
    // every kind accepted above, even one the board does not keep.
    refreshRankHandler.Invoke();
    return true;
}

// --- friends

const std::vector<WorldBossFriendController::Route>& WorldBossFriendController::Routes() {
    using C = WorldBossFriendController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_RECOMMAND_FRIENDLIST_RET),
         &C::LOBBY2CLIENTRecommandFriendListRet_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ADD_FRIEND_RET), &C::LOBBY2CLIENT_AddFriend_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_TARGET_FRIENDINFO_RET),
         &C::LOBBY2CLIENT_GetTargetFriendInfo_Ret_Handler},
    };
    return routes;
}

void WorldBossFriendController::Awake() {
    Engine::ClaimSingleton(instance, this, "WorldBossFriendController must be singleton");
}

void WorldBossFriendController::Start() {
    m_routes.Register(this, Routes(), "WorldBossFriendController");
}

void WorldBossFriendController::OnDestroy() {
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

void WorldBossFriendController::RequestRecommendFriendList() {
    P::CLIENT2LOBBYRecommandFriendListReq req;
    // The reply carries this value back, and the handler uses it to tell its own list from those
    // other screens asked for.
    req.set_opt(RecommendOpt);
    Game::GameController::SendProtocol(req);
}

void WorldBossFriendController::RequestAddFriendById(uint64_t charId) {
    P::CLIENT2LOBBY_AddFriend_Req req;
    req.set_charid(charId);
    Game::GameController::SendProtocol(req);
}

bool WorldBossFriendController::LOBBY2CLIENTRecommandFriendListRet_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTRecommandFriendListRet>(n);
    // A reply with another opt belongs to a different request and must not replace this list.
    if (!msg || msg->opt() != RecommendOpt)
        return true;
    // Copies the entries out of the message, so the list does not depend on the message's
    // lifetime.
    std::vector<P::ClientFriendInfo> list(msg->recommandlist().begin(), msg->recommandlist().end());
    if (Model::WorldBossFriendProxy* proxy = Model::WorldBossFriendProxy::Instance())
        proxy->ReceiveRecommendFriendList(list);
    return true;
}

bool WorldBossFriendController::LOBBY2CLIENT_AddFriend_Ret_Handler(Observers::INotification* n) {
    // The friend feature shows the reply's text. A player befriended from any screen leaves this list, so
    // its add button never sends a request the server refuses.
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_AddFriend_Ret>(n);
    // Only a success removes the player; after a refusal the entry stays and can be tried again.
    if (msg && msg->ret() == 0)
        if (Model::WorldBossFriendProxy* proxy = Model::WorldBossFriendProxy::Instance())
            proxy->RemoveFriendInfo(static_cast<int64_t>(msg->charid()));
    return true;
}

bool WorldBossFriendController::LOBBY2CLIENT_GetTargetFriendInfo_Ret_Handler(Observers::INotification* n) {
    // The friend feature's handler of the same reply shows its refusal; two identical errors otherwise.
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetTargetFriendInfo_Ret>(n);
    if (!msg || msg->ret() != 0)
        return true;
    // Nothing is stored here: the friend, blacklist and application states pass straight from the
    // reply to the display.
    Friend::Controller::FriendController::ShowCurrentFriendInfo(msg->bfriend(), msg->black(), msg->apply());
    return true;
}

}  // namespace Zel::WorldBoss::Controller
