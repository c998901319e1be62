#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "game/EFriendLookType.h"

namespace Zel::Friend::Controller {

// The friends' requests that open a player card; the friends feature adds the lists' dialogue.
class FriendController final : public Engine::Component {
    ZEL_COMPONENT(FriendController)

public:
    static thread_local FriendController* instance;
    static FriendController* Instance() { return instance; }

    // Sends CLIENT2LOBBYGetTargetUserinfoReq (210000); the look type of the last request reads the reply.
    void RequestTargetUserInfo(uint64_t charId, Game::EFriendLookType type);
    // Sends Client2Lobby_GetCrossServerTargetUserinfo_Req (210807) for a player of another server.
    void RequestCrossServerTargetUserInfo(uint64_t charId, uint32_t serverId, Game::EFriendLookType type);
    Game::EFriendLookType m_type = Game::EFriendLookType::Null;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Friend::Controller
