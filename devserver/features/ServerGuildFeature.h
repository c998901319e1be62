#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class CenterGuildInfo;
class CenterGuildMember;
}  // namespace Zel::Protocol

namespace Zel::DevServer {

// The cross-server guild and its auction house on the dev server: a few configured guilds to apply to, the
// player's own guild (founded for diamonds) with its members, applications, jobs and notices, and the
// auction's lots bid for in diamonds. The login bundle tells the client its guild. Reads "serverGuild":
//   "guilds": [{"id": n, "name": s, "leader": s, "level": n, "members": n, "open": bool}]
//              an "open" guild takes an applicant at once; the others keep the application waiting
//   "applicants": [{"charId": n, "name": s, "power": n}]   who applies to a guild the player founds
//   "createCost": n                                        diamonds to found one (default 100)
//   "lots": [{"id": n, "item": n, "count": n, "base": n, "up": n, "fix": n}]   in diamonds
class ServerGuildFeature final : public DevFeature {
public:
    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

    static constexpr uint32_t kFull = 14400005, kNoGuild = 19383084, kLeaderStays = 19383049,
                              kNoDiamonds = 136000008, kTooLow = 19384038, kNoLot = 19384038, kPageSize = 5,
                              kLimit = 20;

private:
    struct Member {
        uint64_t charId = 0;
        std::string name;
        uint32_t job = 1, level = 30, joined = 0;
        uint64_t power = 1000;
    };
    struct Guild {
        uint32_t id = 0, level = 1, photo = 1, background = 1;
        std::string name, title = "F", leader, notify, inside;
        bool open = false, autoAgree = false;
        uint64_t autoEffect = 0;
        uint32_t fakeMembers = 0;  // members of a configured guild besides those listed
        std::vector<Member> members;
        std::vector<Member> applicants;
    };
    struct Lot {
        uint32_t id = 0, item = 0, count = 1, base = 10, up = 2, fix = 100;
        uint32_t price = 0, myPrice = 0;
        uint64_t owner = 0;
        bool finished = false;
    };
    struct State {
        std::vector<Guild> guilds;
        uint32_t myGuild = 0;
        std::vector<uint32_t> applied;
        std::vector<Lot> lots;
        struct Record {
            uint32_t time = 0, item = 0, count = 0, price = 0;
            bool fix = false;
        };
        std::vector<Record> records;
    };
    // The handlers, by command id.
    static const DevRoute<ServerGuildFeature> kRoutes[];
    bool GuildList(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Found(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Apply(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Applications(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AnswerApplication(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AnswerAll(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool SetAutoAgree(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool SetNotice(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Members(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ManageMember(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool GuildInfo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AuctionGoods(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Bid(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AbandonBid(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ExitAuction(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AuctionRecords(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    State& StateOf(const DevAccount& account);
    Guild* Find(State& s, uint32_t id);
    // The account's own guild; null without one.
    Guild* Mine(State& s);
    uint32_t Count(const Guild& g) const;
    void FillInfo(const Guild& g, Protocol::CenterGuildInfo& out) const;
    static void FillMember(const Member& m, Protocol::CenterGuildMember& out);
    // The account as a member of the given job.
    static Member Self(const DevAccount& account, uint32_t job);
    template <class Ret>
    void Joined(State& s, const Guild& g, uint64_t me, Ret& ret) const;

    std::vector<Guild> m_guilds;
    std::vector<Member> m_applicants;
    std::vector<Lot> m_lots;
    uint32_t m_createCost = 100;
    std::map<uint32_t, State> m_states;  // by account
};

}  // namespace Zel::DevServer
