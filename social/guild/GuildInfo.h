#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zel::Protocol {
class ClientGuildInfo;
}

namespace Zel::Guild::Model {

// Guild jobs of the messages; a smaller number is the higher job.
enum class eGuildJob : uint32_t { None = 0, Leader = 1, Deputy = 2, Elite = 3, Member = 4, Max = 5 };
// Kinds of a member notice.
enum class eGuildMemberType : uint32_t { New = 1, Update = 2, Quit = 3, Apply = 4 };
// Kinds of a guild news line.
enum class eGuildStateType : uint32_t { Ritual = 1, NewMember = 2, JobChange = 3, LeaderChange = 4 };

// The player's own guild, as the last guild notice told it. Texts are kept as the server sent them; the
// screens escape them when they show them.
class GuildInfo {
public:
    GuildInfo() = default;
    // From a guild notice; the level limits come from "config/guild".
    explicit GuildInfo(const Protocol::ClientGuildInfo& info);

    uint32_t id = 0;
    uint32_t warExp = 0;
    uint32_t level = 0;
    uint32_t exp = 0;
    uint32_t maxExp = 0;
    uint64_t creater = 0;
    uint64_t leader = 0;
    std::string leaderName;
    uint32_t memberCount = 0;
    uint32_t maxMemberCount = 0;
    uint32_t createtime = 0;
    uint32_t photo = 0;
    std::string name;
    std::string notice;
    std::string manifesto;
    uint32_t myPosition = 0;
    uint32_t todayRitualProgress = 0;
    uint32_t techLevel = 0;
    uint32_t techExp = 0;
    // Element i-1 is true when skill i is unlocked.
    std::vector<bool> guildSkillUnlocked;
};

}  // namespace Zel::Guild::Model
