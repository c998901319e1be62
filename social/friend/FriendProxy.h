#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "protocol/proto/social.pb.h"
#include "social/chat/ChatProxy.h"

namespace Zel::Friend::Model {

// The mirror of the player's relations that the chat reads: the black list and the chat line a player card
// is being opened from. The friends feature fills the lists from the server.
class FriendProxy final : public Engine::Component {
    ZEL_COMPONENT(FriendProxy)

public:
    static thread_local FriendProxy* instance;
    static FriendProxy* Instance() { return instance; }

    std::vector<Protocol::ClientFriendInfo> m_blackList;

    // False when the sender is black-listed.
    bool CanShowChat(uint64_t charId) const;
    static bool CanShowChatOf(uint64_t charId) { return !instance || instance->CanShowChat(charId); }

    const Chat::Model::ChatLine& CurrentClientChatInfo() const { return m_clientChatInfo; }
    void CurrentClientChatInfo(Chat::Model::ChatLine line) { m_clientChatInfo = std::move(line); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Chat::Model::ChatLine m_clientChatInfo;
};

}  // namespace Zel::Friend::Model
