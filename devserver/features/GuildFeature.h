#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "devserver/features/DevFeature.h"
#include "protocol/proto/guild.pb.h"

namespace Zel::DevServer {

// Guilds on the dev server: list pages, founding, applications and their answers, the member, applicant and
// news lists, the guild notices, text changes, member operations and leaving. Reads the key "guild":
//   "pageSize":  guilds per list page (default 3)
//   "createCost": diamonds a founding takes (default 0); "createLevel": a founded guild's level (default 1)
//   "guilds":    [{"id", "name", "level", "leader", "members", "max", "manifesto", "notice", "photo",
//                  "acceptsAll": true = an application is accepted at once, "warEnemy": its war opponent}]
//   "applicants": [{"charId", "name", "level"}]  players who apply to a guild the account founds
//   "ritualChests": the four progress thresholds of the ritual chests; "chestReward": [type, id, count]
//   "skillUnlockCost": guild experience a skill unlock takes; "skillMaxLevel": the skills' highest level
//   "war": {"seconds": phase length, "opponents": [guild ids offered], "team": [[hero id, level], ...]}
class GuildFeature final : public DevFeature {
public:
    // Refusal words of the dev server.
    static constexpr uint32_t kNoDiamonds = 14409930;
    static constexpr uint32_t kBadName = 14409931;
    static constexpr uint32_t kInGuild = 14409932;
    static constexpr uint32_t kNoGuild = 14409933;
    static constexpr uint32_t kFull = 14409934;
    static constexpr uint32_t kNotAllowed = 171;
    static constexpr uint32_t kLeaderStays = 14409935;
    static constexpr uint32_t kNoSuchMember = 14409936;
    static constexpr size_t kMaxName = 24;
    static constexpr uint32_t kRitualDone = 14409911;
    static constexpr uint32_t kNotReached = 14409937;
    static constexpr uint32_t kNoExp = 14409938;
    static constexpr uint32_t kMaxLevel = 14430016;
    static constexpr uint32_t kNoOpponent = 14440016;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

private:
    struct Member {
        uint64_t charId = 0;
        std::string name;
        uint32_t level = 1;
        uint32_t job = 4;
        uint32_t photo = 101;
        bool online = false;
    };
    struct Guild {
        uint32_t id = 0;
        std::string name, notice, manifesto;
        uint32_t level = 1, photo = 1, max = 20;
        bool acceptsAll = false;
        std::vector<Member> members;
        std::vector<Member> applicants;
        std::set<uint64_t> appliedBy;
        std::vector<std::tuple<uint32_t, uint32_t, std::string, uint32_t, std::string>> news;
        uint32_t exp = 0, ritualProgress = 0, techExp = 0;
        std::set<uint32_t> unlockedSkills;
        uint32_t enemy = 0;
        std::vector<Protocol::ClientGuildWarMsg> warLog;
        uint32_t warExp = 0;
    };
    struct Player {
        uint32_t guild = 0;
        uint32_t ritualToday = 0, ritualDays = 0, chests = 0, attacks = 0;
        bool sevenGot = false;
        std::map<uint32_t, uint32_t> skills;
    };

    Player& PlayerOf(const DevAccount& account);
    Guild* Find(uint32_t id);
    Member* MemberOf(Guild& g, uint64_t charId);
    Protocol::ClientGuildInfo Info(const Guild& g, uint64_t viewer) const;
    static void Fill(const Member& m, Protocol::ClientGuildMember* out);
    void SendGuildInfo(const Guild& g, uint64_t viewer, const Reply& reply) const;
    void SendMember(const Member& m, uint32_t kind, const Reply& reply) const;
    void AddNews(Guild& g, uint32_t type, uint32_t job, const std::string& name, uint32_t value,
                 const std::string& name2, const Reply& reply);
    void Join(Guild& g, const DevAccount& account, uint32_t job, const Reply& reply);

    // The handlers, by command id.
    static const DevRoute<GuildFeature> kRoutes[];
    bool List(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Create(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Apply(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Respond(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ApplyList(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Quit(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Operate(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ModifyText(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool MemberList(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool News(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    // The ritual, the technology and skills, and the war of the player's guild.
    void SendRitual(const Guild& g, const Player& p, const Reply& reply) const;
    bool Ritual(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool RitualChest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool RitualSevenDays(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool UnlockSkill(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool LevelUpSkill(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool TechPrize(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool WarInfo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool WarOpponents(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool WarChoose(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool WarMembers(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool WarAttack(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool WarResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    uint32_t m_pageSize = 3;
    uint32_t m_createCost = 0;
    uint32_t m_nextId = 1;
    std::vector<Guild> m_guilds;
    std::vector<Member> m_applicants;
    std::map<std::string, Player> m_players;
    std::vector<uint32_t> m_ritualChests{30, 80, 140, 200};
    std::vector<uint32_t> m_chestReward{1, 103, 500};
    uint32_t m_createLevel = 1;
    uint32_t m_skillUnlockCost = 0;
    uint32_t m_skillMaxLevel = 3;
    uint32_t m_warSeconds = 3600;
    std::vector<uint32_t> m_warOpponents;
    std::vector<std::pair<uint32_t, uint32_t>> m_warTeam;
};

}  // namespace Zel::DevServer
