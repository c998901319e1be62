#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/chat/ChatProxy.h"
#include "social/friend/EFriendType.h"

namespace Zel::Friend::Model {

// The mirror of the player's relations: the friend, black, application and recommendation lists in arrival
// order, the reminder flags, today's energy collections and the records a player card is being opened for.
// Only the controller's handlers change it, from the server's replies and notices.
class FriendProxy final : public Engine::Component {
    ZEL_COMPONENT(FriendProxy)

public:
    using Record = Protocol::ClientFriendInfo;
    using List = std::vector<Record>;

    static thread_local FriendProxy* instance;
    static FriendProxy* Instance() { return instance; }

    List m_friendList, m_blackList, m_applyList, m_recommandList;

    // The list of a type from 1 to 4; null for any other.
    List* GetFriendList(Game::EFriendType type);
    const List* GetFriendList(Game::EFriendType type) const;
    int32_t GetFriendListCount(Game::EFriendType type) const;
    // Null when the index is outside the list. Pointers stay good until the list next changes.
    const Record* GetFrinedByIndex(int32_t index, Game::EFriendType type) const;
    Record* GetFrinedById(uint64_t charId, Game::EFriendType type);
    // A known player only takes the new gift flags (false); anyone else is appended (true).
    bool AddFriend(const Record& record, Game::EFriendType type);
    bool RemoveFriendById(uint64_t charId, Game::EFriendType type);
    void ClearFriend(Game::EFriendType type);
    void UpdateFriendOnLine(Game::EFriendType type, uint64_t charId, uint32_t loginTime);
    void CheckReminder(const List& friends, const List& applies);

    // False when the sender is black-listed.
    bool CanShowChat(uint64_t charId) const;
    static bool CanShowChatOf(uint64_t charId) { return !instance || instance->CanShowChat(charId); }
    // The low 32 bits of each friend's id, without repeats (the notice board keys players by them).
    std::vector<uint32_t> GetFriendCharIDList() const;
    int32_t GetMyFriendAccount() const { return static_cast<int32_t>(m_friendList.size()); }

    uint32_t FriendCount() const { return m_friendCount; }
    void FriendCount(uint32_t v) { m_friendCount = v; }
    bool HasReminerApply() const { return m_hasReminderApply; }
    void HasReminerApply(bool v) { m_hasReminderApply = v; }
    bool HasReminerGive() const { return m_hasReminderGive; }
    void HasReminerGive(bool v) { m_hasReminderGive = v; }
    bool HasReminerRecv() const { return m_hasReminderRecv; }
    void HasReminerRecv(bool v) { m_hasReminderRecv = v; }
    uint32_t LeftTimes() const { return m_leftTimes; }
    void LeftTimes(uint32_t v) { m_leftTimes = v; }

    const std::shared_ptr<const Record>& CurrentClientFriendInfo() const { return m_clientFriendInfo; }
    void CurrentClientFriendInfo(std::shared_ptr<const Record> record) {
        m_clientFriendInfo = std::move(record);
    }
    const Chat::Model::ChatLine& CurrentClientChatInfo() const { return m_clientChatInfo; }
    void CurrentClientChatInfo(Chat::Model::ChatLine line) { m_clientChatInfo = std::move(line); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    uint32_t m_friendCount = 0;
    bool m_hasReminderApply = false, m_hasReminderGive = false, m_hasReminderRecv = false;
    uint32_t m_leftTimes = 0;
    std::shared_ptr<const Record> m_clientFriendInfo;
    Chat::Model::ChatLine m_clientChatInfo;
};

}  // namespace Zel::Friend::Model
