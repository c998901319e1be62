/*
 * Holds the player's relation lists and answers questions about them, and feeds three reminder
 * flags to the UI. The lookups, additions and removals pick their list through GetFriendList, so a
 * type without a list does nothing or yields null, false or 0. CheckReminder works out the flags
 * from the lists it is given and then tells the reminder feed, which reads them back through the
 * providers that Awake registers and OnDestroy withdraws.
 */
#include "social/friend/FriendProxy.h"

#include <algorithm>

#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Friend::Model {

using Game::EFriendType;
namespace R = UI::Reminder;

// One pointer per thread: a thread on which no FriendProxy has awoken reads null here.
thread_local FriendProxy* FriendProxy::instance = nullptr;

void FriendProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "FriendProxy must be singleton");
    // The providers capture nothing and go through `instance` at each call, so they give 0 rather
    // than touch a destroyed object once the singleton is released.
    auto& feed = UI::ReminderFeed::Get();
    feed.Provide(R::FriendProxy::HasReminerApply,
                 [] { return instance && instance->HasReminerApply() ? 1 : 0; });
    feed.Provide(R::FriendProxy::HasReminerGive,
                 [] { return instance && instance->HasReminerGive() ? 1 : 0; });
    feed.Provide(R::FriendProxy::HasReminerRecv,
                 [] { return instance && instance->HasReminerRecv() ? 1 : 0; });
}

void FriendProxy::OnDestroy() {
    // Only the object that holds the singleton withdraws the providers. A duplicate being
    // destroyed must not silence the reminders of the one in use.
    if (instance == this) {
        auto& feed = UI::ReminderFeed::Get();
        feed.Withdraw(R::FriendProxy::HasReminerApply);
        feed.Withdraw(R::FriendProxy::HasReminerGive);
        feed.Withdraw(R::FriendProxy::HasReminerRecv);
    }
    Engine::ReleaseSingleton(instance, this);
}

FriendProxy::List* FriendProxy::GetFriendList(EFriendType type) {
    // Reuses the const overload so that the mapping from type to list exists once. The cast only
    // gives back the write access that this non-const object already has.
    return const_cast<List*>(static_cast<const FriendProxy*>(this)->GetFriendList(type));
}

const FriendProxy::List* FriendProxy::GetFriendList(EFriendType type) const {
    switch (type) {
        case EFriendType::Friend:
            return &m_friendList;
        case EFriendType::BlackFriend:
            return &m_blackList;
        case EFriendType::ApplyFriend:
            return &m_applyList;
        case EFriendType::RecommandFriend:
            return &m_recommandList;
        default:
            return nullptr;
    }
}

int32_t FriendProxy::GetFriendListCount(EFriendType type) const {
    const List* list = GetFriendList(type);
    return list ? static_cast<int32_t>(list->size()) : 0;
}

const FriendProxy::Record* FriendProxy::GetFrinedByIndex(int32_t index, EFriendType type) const {
    const List* list = GetFriendList(type);
    // The sign is tested before the cast, because -1 as size_t would be a huge number; an index
    // equal to the size is refused too.
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size())
        return nullptr;
    return &(*list)[static_cast<size_t>(index)];
}

// A linear search that returns the first match. The pointer leads into the vector, so an added or
// removed record in that list can leave it dangling.
FriendProxy::Record* FriendProxy::GetFrinedById(uint64_t charId, EFriendType type) {
    List* list = GetFriendList(type);
    if (!list)
        return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [&](const Record& r) { return r.charid() == charId; });
    return it == list->end() ? nullptr : &*it;
}

bool FriendProxy::AddFriend(const Record& record, EFriendType type) {
    List* list = GetFriendList(type);
    if (!list)
        return false;
    // Keeps ids unique within a list. For a known player only the two gift flags are taken over; a
    // changed name, level or log-in time in the new record is ignored.
    if (Record* known = GetFrinedById(record.charid(), type)) {
        known->set_bsend(record.bsend());
        known->set_receive(record.receive());
        return false;
    }
    list->push_back(record);
    return true;
}

bool FriendProxy::RemoveFriendById(uint64_t charId, EFriendType type) {
    List* list = GetFriendList(type);
    if (!list)
        return false;
    auto it = std::find_if(list->begin(), list->end(), [&](const Record& r) { return r.charid() == charId; });
    if (it == list->end())
        return false;
    // Erasing shifts the later records down by one, which keeps the arrival order but changes
    // their indexes and invalidates pointers to them.
    list->erase(it);
    return true;
}

void FriendProxy::ClearFriend(EFriendType type) {
    if (List* list = GetFriendList(type))
        list->clear();
}

void FriendProxy::UpdateFriendOnLine(EFriendType type, uint64_t charId, uint32_t loginTime) {
    // Log-in times are kept up only in the friend list; a call for another type is dropped.
    if (type != EFriendType::Friend)
        return;
    if (Record* known = GetFrinedById(charId, type))
        known->set_logintime(loginTime);
}

// Works from the lists passed in, not from the members, and also sets the friend count. The flags
// start at false and one friend is enough to raise each: a friend with bsend unset raises give,
// one with receive equal to 1 raises recv. With no friends both stay false.
void FriendProxy::CheckReminder(const List& friends, const List& applies) {
    m_hasReminderGive = false;
    m_hasReminderRecv = false;
    m_friendCount = static_cast<uint32_t>(friends.size());
    m_hasReminderApply = !applies.empty();
    for (const Record& f : friends) {
        if (!f.bsend())
            m_hasReminderGive = true;
        if (f.receive() == 1)
            m_hasReminderRecv = true;
    }
    // Announced after all three flags are final, so a feed that asks its providers at once gets
    // the new values.
    auto& feed = UI::ReminderFeed::Get();
    feed.Changed(R::FriendProxy::HasReminerApply);
    feed.Changed(R::FriendProxy::HasReminerGive);
    feed.Changed(R::FriendProxy::HasReminerRecv);
}

bool FriendProxy::CanShowChat(uint64_t charId) const {
    for (const Record& black : m_blackList)
        if (black.charid() == charId)
            return false;
    return true;
}

std::vector<uint32_t> FriendProxy::GetFriendCharIDList() const {
    std::vector<uint32_t> ids;
    for (const Record& f : m_friendList) {
        // Only the low half of the id is kept, so two friends can share a value: ids 5 and
        // 4294967301 (2^32 + 5) both give 5, and the test below keeps a single entry. The result
        // can thus be shorter than the friend list.
        const auto low = static_cast<uint32_t>(f.charid());
        if (std::find(ids.begin(), ids.end(), low) == ids.end())
            ids.push_back(low);
    }
    return ids;
}

}  // namespace Zel::Friend::Model
