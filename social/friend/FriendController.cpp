#include "social/friend/FriendController.h"

#include "game/GameController.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/social.pb.h"

namespace Zel::Friend::Controller {

thread_local FriendController* FriendController::instance = nullptr;

void FriendController::Awake() {
    Engine::ClaimSingleton(instance, this, "FriendController must be singleton");
}

void FriendController::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void FriendController::RequestTargetUserInfo(uint64_t charId, Game::EFriendLookType type) {
    m_type = type;
    Protocol::CLIENT2LOBBYGetTargetUserinfoReq req;
    req.set_dstcharid(charId);
    Game::GameController::SendProtocol(req);
}

void FriendController::RequestCrossServerTargetUserInfo(uint64_t charId, uint32_t serverId,
                                                        Game::EFriendLookType type) {
    m_type = type;
    Protocol::Client2Lobby_GetCrossServerTargetUserinfo_Req req;
    req.set_dstcharid(charId);
    req.set_dstserverid(serverId);
    Game::GameController::SendProtocol(req);
}

}  // namespace Zel::Friend::Controller
