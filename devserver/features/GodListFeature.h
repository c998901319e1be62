#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The god lists on the dev server, the server's and the cross-server guild's: each account's tracked values,
// its task claims (refused until the value reaches the target, and once claimed), the rank reward claims
// (once a competition), the last rankings, and the god-list leaderboard kinds, which rank the account among
// the players of the data by the kind's value. The game server's opening is set `serverAgeDays` whole days
// before the dev server's start day, so that the content's calendar runs on the dev server's date. Reads
// "godList":
//   "serverAgeDays": n, "times": n, "values": [[quantity, value], ...]
//   "tasks": [{"id", "type", "target", "rewards": [[itemId, count], ...]}]
//   "rankKinds": [[compareId, leaderboard kind], ...]   "lastRank": n   "rankRewards": [[itemId, count], ...]
//   "players": [{"charId", "name", "values": [[quantity, value], ...]}]
//   "guild": {"values": [[quantity, value], ...], "tasks": [{"id", "target", "points", "rewards"}],
//             "guilds": [{"name", "photo", "title", "value"}], "myRank": n, "score": n}
class GodListFeature final : public DevFeature {
public:
    static constexpr uint32_t kNotReached = 19100971;
    static constexpr uint32_t kClaimed = 19100972;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

    struct Task {
        uint32_t id = 0, type = 0, target = 0, points = 0;
        std::vector<std::pair<uint32_t, uint32_t>> rewards;
    };
    struct Player {
        uint64_t charId = 0;
        std::string name;
        std::map<uint32_t, uint32_t> values;
    };
    struct Guild {
        std::string name, title;
        uint32_t photo = 0;
        uint64_t value = 0;
    };

private:
    bool OnServerList(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool OnGuildList(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    std::vector<uint32_t> Values(const std::map<uint32_t, uint32_t>& values) const;

    uint32_t m_serverAgeDays = 0, m_times = 1, m_lastRank = 0;
    std::map<uint32_t, uint32_t> m_values;
    std::vector<Task> m_tasks;
    std::map<uint32_t, uint32_t> m_rankKinds;
    std::vector<std::pair<uint32_t, uint32_t>> m_rankRewards;
    std::vector<Player> m_players;
    std::map<uint32_t, uint32_t> m_guildValues;
    std::vector<Task> m_guildTasks;
    std::vector<Guild> m_guilds;
    uint32_t m_myGuildRank = 0;
    uint64_t m_guildScore = 0;
    // By account id: the claimed tasks and competitions, and the guild score earned.
    std::map<uint32_t, std::set<uint32_t>> m_claimed, m_rankClaimed, m_guildClaimed, m_guildRankClaimed;
    std::map<uint32_t, uint32_t> m_guildEarned;
};

}  // namespace Zel::DevServer
