#include "social/friend/FriendProxy.h"

namespace Zel::Friend::Model {

thread_local FriendProxy* FriendProxy::instance = nullptr;

void FriendProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "FriendProxy must be singleton");
}

void FriendProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

bool FriendProxy::CanShowChat(uint64_t charId) const {
    for (const Protocol::ClientFriendInfo& black : m_blackList)
        if (black.charid() == charId)
            return false;
    return true;
}

}  // namespace Zel::Friend::Model
