#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devserver/features/DevFeature.h"
#include "devserver/features/HomePlayers.h"
#include "protocol/proto/raid.pb.h"

namespace Zel::DevServer {

// The team raid: the room list, creating a room, the room operations and the friend invitation, and the
// room notices that a game server pushes on its own: the nearby players of the "home" key joining a new
// room one after another, the start, and a restart notice (the next boss and the rewards of the one beaten)
// each time the boss clock runs out. Data key "raid": {"raids": {"<id>": {"team", "level"}}, "joiners",
// "joinSeconds", "countdown", "bossSeconds", "bosses": [monster ids], "bossHp", "raidsPerDay", "attackCount",
// "rewards": [[type, id, count]], "box": [[type, id, count]], "boxEvery"}.
class RaidFeature final : public DevFeature {
public:
    struct Raid {
        uint32_t team = 3;
        uint32_t level = 1;
    };
    using Reward = std::vector<uint32_t>;  // type, id, count

    RaidFeature();
    ~RaidFeature() override;
    RaidFeature(const RaidFeature&) = delete;
    RaidFeature& operator=(const RaidFeature&) = delete;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

    // The bosses beaten in the running room; for the tests.
    uint32_t BossesBeaten() const;

private:
    // The handlers, by command id.
    static const DevRoute<RaidFeature> kRoutes[];
    bool Teams(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool CreateTeam(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool OperateTeam(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool InviteFriend(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Room {
        uint64_t leader = 0;
        uint32_t index = 0;
        std::vector<Protocol::ClientRaidTeamInfo> players;
        Protocol::RaidTeamStatus status = Protocol::RTS_READY;
        uint32_t count = 0;
        int64_t endTime = 0;
        size_t joined = 0;  // nearby players taken in so far
        int64_t nextJoin = 0;
        bool started = false;
    };

    Protocol::ClientRaidTeamInfo Me(const DevAccount& account) const;
    Protocol::ClientRaidTeamInfo Nearby(const HomePlayersFeature::Player& p) const;
    Protocol::ClientRaidTeamArmy Army(const Room& room) const;
    Protocol::ClientRaidTeamArmy LobbyRoom() const;
    std::string Notice(const Room& room, Protocol::RaidTeamNtf opt, uint64_t charId, uint64_t dst = 0,
                       uint32_t timer = 0) const;
    uint32_t Boss(uint32_t count) const;
    void Send(const std::string& bytes) const;
    void Clock();  // the feature's own thread: joiners and the boss clock

    // Settings
    std::map<uint32_t, Raid> m_raids;
    uint32_t m_joiners = 1;
    double m_joinSeconds = 1;
    uint32_t m_countdown = 3;
    uint32_t m_bossSeconds = 4;
    std::vector<uint32_t> m_bosses{3004};
    uint32_t m_bossHp = 5000;
    uint32_t m_raidsPerDay = 5;
    uint32_t m_attackCount = 3;
    std::vector<Reward> m_rewards;
    std::vector<Reward> m_box;
    uint32_t m_boxEvery = 2;
    HomePlayersFeature m_home;

    // State, shared with the clock thread
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::optional<Room> m_room;
    uint32_t m_raidsLeft = 5;
    std::string m_name;  // the player's, for the room records the clock sends
    bool m_stopping = false;
    std::thread m_clock;
};

}  // namespace Zel::DevServer
