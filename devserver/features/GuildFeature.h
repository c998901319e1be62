#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class ClientGuildInfo;
class ClientGuildMember;
}  // namespace Zel::Protocol

namespace Zel::DevServer {

// Guilds on the dev server: list pages, founding, applications and their answers, the member, applicant and
// news lists, the guild notices, text changes, member operations and leaving. Reads the key "guild":
//   "pageSize":  guilds per list page (default 3)
//   "createCost": diamonds a founding takes (default 0)
//   "guilds":    [{"id", "name", "level", "leader", "members", "max", "manifesto", "notice", "photo",
//                  "acceptsAll": true = an application is accepted at once}]
//   "accounts":  {"<user>": {"diamonds": n}}   (the account's diamonds, also sent with the character)
//   "applicants": [{"charId", "name", "level"}]  players who apply to a guild the account founds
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
    };
    struct Player {
        uint32_t guild = 0;
        uint32_t diamonds = 0;
        bool diamondsSet = false;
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

    void List(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Create(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Apply(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Respond(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void ApplyList(DevAccount& account, const Reply& reply);
    void Quit(DevAccount& account, const Reply& reply);
    void Operate(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void ModifyText(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void MemberList(DevAccount& account, const Reply& reply);
    void News(DevAccount& account, const Reply& reply);

    uint32_t m_pageSize = 3;
    uint32_t m_createCost = 0;
    uint32_t m_nextId = 1;
    std::vector<Guild> m_guilds;
    std::vector<Member> m_applicants;
    std::map<std::string, uint32_t> m_startDiamonds;
    std::map<std::string, Player> m_players;
};

}  // namespace Zel::DevServer
