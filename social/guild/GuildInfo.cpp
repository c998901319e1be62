#include "social/guild/GuildInfo.h"

#include <algorithm>

#include "protocol/proto/guild.pb.h"
#include "social/guild/GuildData.h"
#include "social/guild/GuildSkillData.h"

namespace Zel::Guild::Model {

GuildInfo::GuildInfo(const Protocol::ClientGuildInfo& msg) {
    const Protocol::GuildInfo& info = msg.info();
    id = info.id();
    warExp = info.guildwar_enemy_exp();
    level = info.level();
    exp = info.exp();
    creater = info.creater();
    leader = info.leader();
    leaderName = msg.leadername();
    memberCount = msg.membernum();
    createtime = info.createtime();
    photo = info.photo();
    name = info.name();
    notice = info.notice();
    manifesto = info.manifesto();
    if (msg.myjob() != 0)
        myPosition = msg.myjob();
    todayRitualProgress = info.ritual();
    techLevel = info.technology_level();
    techExp = info.technology_exp();
    // The guild's level limits are the table's, not the message's membermax.
    if (auto row = GuildData::GetGuildData(level)) {
        maxExp = row->guildExp;
        maxMemberCount = row->guildMemberLimit;
    }
    // One flag per skill of the table; an unlocked id past the table still counts up to a sane bound, which
    // keeps a server's say-so from sizing the list.
    constexpr uint32_t kMaxSkills = 256;
    uint32_t count = std::min(GuildSkillData::GetTotalTechNum(), kMaxSkills);
    for (uint32_t skill : info.unlocked_skill())
        if (skill >= 1 && skill <= kMaxSkills)
            count = std::max(count, skill);
    guildSkillUnlocked.assign(count, false);
    for (uint32_t skill : info.unlocked_skill())
        if (skill >= 1 && skill <= count)
            guildSkillUnlocked[skill - 1] = true;
}

}  // namespace Zel::Guild::Model
