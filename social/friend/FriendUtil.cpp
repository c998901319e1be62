/*
 * Orders friends by their last log-in and converts team and guild members into friend records.
 * Both comparisons in the class rest on Key, which moves the special time 0 to the top of the
 * range. The converters fill only the fields their source has, and the rest keep their protobuf
 * defaults, so a converted record counts as never logged in when sorted.
 */
#include "social/friend/FriendUtil.h"

#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/guild.pb.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"

namespace Zel::Friend {

namespace {
// Never logged in sorts as the earliest possible time would not: it goes last.
uint32_t Key(const Protocol::ClientFriendInfo& f) {
    // The largest value serves as the mark for "never", which the comparison tests for explicitly.
    return f.logintime() == 0 ? UINT32_MAX : f.logintime();
}
}  // namespace

// Shortest time offline first, which means the larger log-in time wins: 200 against 100 gives -1.
int32_t FriendUtil::CompareFriendByOfflineTimeASC(const Protocol::ClientFriendInfo& a,
                                                  const Protocol::ClientFriendInfo& b) {
    const uint32_t ka = Key(a), kb = Key(b);
    if (ka == kb)
        return 0;
    // Without these two tests the mark would count as the latest log-in and go first. Times 0 and
    // 100 become UINT32_MAX and 100, and the result is 1, so the player with 0 goes behind.
    if (ka == UINT32_MAX)
        return 1;
    if (kb == UINT32_MAX)
        return -1;
    return ka > kb ? -1 : 1;
}

Protocol::ClientFriendInfo FriendUtil::ConvertServerTeamPlayerToFriendInfo(
    const Protocol::ClientServerTeamPlayer& member) {
    const Protocol::ClientBattlePlayer& p = member.battle_player();
    Protocol::ClientFriendInfo info;
    info.set_charid(p.charid());
    info.set_charlevel(p.charlevel());
    info.set_charname(p.charname());
    info.set_effect64(p.effect64());
    info.set_nationalid(p.nationalid());
    info.set_guildname(p.guild_name());
    info.set_photo(p.photo());
    info.set_viplevel(p.viplevel());
    return info;
}

Protocol::ClientFriendInfo FriendUtil::ConvertClientGuildToFriendInfo(
    const Protocol::ClientGuildMember& member) {
    Protocol::ClientFriendInfo info;
    info.set_charid(member.charid());
    info.set_charlevel(member.level());
    info.set_charname(member.name());
    info.set_effect64(member.effect());
    info.set_nationalid(member.nationalid());
    // Without a GuildProxy or guild info the name stays empty, which is the field's default.
    if (const auto* guild = Guild::Model::GuildProxy::Instance(); guild && guild->MyGuildInfo())
        info.set_guildname(guild->MyGuildInfo()->name);
    info.set_photo(member.photo());
    info.set_viplevel(member.vip());
    return info;
}

}  // namespace Zel::Friend
