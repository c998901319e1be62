/*
 * Turns the server's guild messages into plain model objects that the screens can read. Each
 * constructor copies the message fields, and the guild and member objects also look up their
 * config rows by level or job. A later change of leader or job goes through the refresh methods,
 * which replace the job level and its rights row together.
 */
#include "crossserver/serverguild/ServerGuildInfo.h"

#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "protocol/proto/cross_guild.pb.h"

namespace Zel::ServerGuild::Model {

ServerGuildInfo::ServerGuildInfo(const Protocol::CenterGuildInfo& info, uint32_t jobLV) {
    const Protocol::CenterGuildSynopsis& s = info.synopsis();
    guildID = s.guildid();
    guildName = s.name();
    flagName = s.title();
    leaderName = s.leadername();
    guildLevel = s.level();
    membersCount = s.membernum();
    exp = info.exp();
    gold = info.gold();
    insideNotify = info.internalnotify();
    outsideNotify = s.notify();
    autoAgree = info.autoagree();
    autoAgreeEffect = info.autoagreeeffect();
    photoID = s.photo();
    bgID = info.background();
    jobLevel = jobLV;
    leaderServerName = s.leaderservername();
    createTime = info.createtime();
    godrankScore = info.godrankscore();
    // Building the guild object also hands its score to the god-list proxy, provided that proxy
    // exists.
    if (auto* compare = ServerGuildGodList::Model::ServerCompareProxy::Instance())
        compare->groupScore = godrankScore;
    // Both lookups use fields assigned above, so they have to come after guildLevel and jobLevel.
    data = ServerGuildData::GetServerGuildData(guildLevel);
    limitData = ServerGuildLimitData::GetServerGuildData(jobLevel);
}

// Guild level, member count and notices stay as they were, so the level row needs no new lookup.
void ServerGuildInfo::RefreshServerGuildInfo(const Protocol::CenterGuildLeaderReplace& replace) {
    jobLevel = replace.self_job_lv();
    leaderName = replace.leader_name();
    leaderServerName = replace.leader_server_name();
    limitData = ServerGuildLimitData::GetServerGuildData(jobLevel);
}

ServerGuildMemberInfo::ServerGuildMemberInfo(const Protocol::CenterGuildMember& member, int64_t now) {
    const Protocol::PlayerSynopsis& s = member.synopsis();
    name = s.charname();
    serverName = s.servername();
    level = s.level();
    contribute = member.contribution();
    effect = s.effect();
    // An offline time of 0 means online. Otherwise it is a moment in seconds: with now 1000 and
    // offlinetime 940 the span is 60.
    time = s.offlinetime() != 0 ? now - static_cast<int64_t>(s.offlinetime()) : 0;
    charID = s.charid();
    joinTime = member.join_time();
    refreshJobLv(member.joblv());
}

void ServerGuildMemberInfo::refreshJobLv(uint32_t jobLevel) {
    jobLv = jobLevel;
    limitData = ServerGuildLimitData::GetServerGuildData(jobLevel);
}

ServerGuildApplyInfo::ServerGuildApplyInfo(const Protocol::PlayerSynopsis& player)
    : charID(player.charid()),
      charName(player.charname()),
      level(player.level()),
      effect(player.effect()),
      serverName(player.servername()) {}

}  // namespace Zel::ServerGuild::Model
