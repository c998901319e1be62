#pragma once

#include <cstdint>

#include "protocol/proto/shared_records.pb.h"

namespace Zel::Protocol {
class ClientServerTeamPlayer;
class ClientGuildMember;
}  // namespace Zel::Protocol

namespace Zel::Friend {

// The friend rows' sort order and the converters that let other screens show their players in a friend row.
class FriendUtil {
public:
    // Negative when `a` goes first: the later log-in first, a log-in time of 0 (never) after all others, the
    // same time equal. A total order on every value, so a sort may use it.
    static int32_t CompareFriendByOfflineTimeASC(const Protocol::ClientFriendInfo& a,
                                                 const Protocol::ClientFriendInfo& b);
    // The same order as a less-than for the standard sorts.
    static bool OfflineTimeBefore(const Protocol::ClientFriendInfo& a, const Protocol::ClientFriendInfo& b) {
        return CompareFriendByOfflineTimeASC(a, b) < 0;
    }
    static Protocol::ClientFriendInfo ConvertServerTeamPlayerToFriendInfo(
        const Protocol::ClientServerTeamPlayer& member);
    // The guild name is the player's own guild's: a member card shows a member of it.
    static Protocol::ClientFriendInfo ConvertClientGuildToFriendInfo(
        const Protocol::ClientGuildMember& member);
};

}  // namespace Zel::Friend
