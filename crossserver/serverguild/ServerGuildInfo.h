#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "crossserver/serverguild/ServerGuildData.h"
#include "crossserver/serverguild/ServerGuildLimitData.h"

namespace Zel::Protocol {
class CenterGuildInfo;
class CenterGuildLeaderReplace;
class CenterGuildMember;
class PlayerSynopsis;
}  // namespace Zel::Protocol

namespace Zel::ServerGuild::Model {

// The player's own cross-server guild with the player's job and the rights that go with it.
class ServerGuildInfo {
public:
    ServerGuildInfo(const Protocol::CenterGuildInfo& info, uint32_t jobLV);

    // The leadership was handed over: my new job and the new leader.
    void RefreshServerGuildInfo(const Protocol::CenterGuildLeaderReplace& replace);

    const std::shared_ptr<const ServerGuildData>& Data() const { return data; }
    const std::shared_ptr<const ServerGuildLimitData>& LimitData() const { return limitData; }

    uint32_t guildID = 0;
    std::string guildName;
    std::string flagName;
    std::string leaderName;
    uint32_t guildLevel = 0;
    uint32_t membersCount = 0;
    uint32_t exp = 0;
    uint32_t gold = 0;
    std::string insideNotify;
    std::string outsideNotify;
    bool autoAgree = false;
    uint64_t autoAgreeEffect = 0;
    uint32_t photoID = 0;
    uint32_t bgID = 0;
    uint32_t jobLevel = 0;
    std::string leaderServerName;
    uint32_t createTime = 0;
    // The guild's god-list score, kept for the guild's god lists.
    uint64_t godrankScore = 0;
    std::shared_ptr<const ServerGuildData> data;
    std::shared_ptr<const ServerGuildLimitData> limitData;
};

// One member of the player's cross-server guild.
class ServerGuildMemberInfo {
public:
    // `now` is the server time in seconds; the offline span is worked out once, here.
    ServerGuildMemberInfo(const Protocol::CenterGuildMember& member, int64_t now);

    // Job and rights row change together.
    void refreshJobLv(uint32_t jobLevel);
    const std::shared_ptr<const ServerGuildLimitData>& LimitData() const { return limitData; }

    std::string name;
    std::string serverName;
    uint32_t level = 0;
    uint32_t contribute = 0;
    uint64_t effect = 0;
    int64_t time = 0;  // seconds offline, 0 while online
    uint64_t charID = 0;
    uint32_t jobLv = 0;
    uint32_t joinTime = 0;
    std::shared_ptr<const ServerGuildLimitData> limitData;
};

// One pending application to the player's guild.
class ServerGuildApplyInfo {
public:
    explicit ServerGuildApplyInfo(const Protocol::PlayerSynopsis& player);

    uint64_t charID = 0;
    std::string charName;
    uint32_t level = 0;
    uint64_t effect = 0;
    std::string serverName;
};

}  // namespace Zel::ServerGuild::Model
