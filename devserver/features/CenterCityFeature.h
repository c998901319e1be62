#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class CenterCity;
}

namespace Zel::DevServer {

// The cross-server city war on the dev server: cities held by configured players, attacks fought as real
// battles against the holder's heroes, holds, give-ups, extensions, the master-change log, enemies and
// detects. Reads "centerCity":
//   "holders": [{"city": id, "charId": n, "name": s, "server": s, "serverId": n, "guildId": n,
//                "guild": s, "power": n, "heroes": [templateId, ...]}]
//   "holdTime": s, "holdTimeAdd": s      the hold and one extension (default 28800 and 14400)
//   "mapId": n                           the battle's map (default 0: the client's own)
//   "rewards": [[itemId, count], ...]    a won attack's rewards
//   "enemies": [{"charId": n, "name": s, "server": s, "times": n, "city": id}]
class CenterCityFeature final : public DevFeature {
public:
    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;

    static constexpr uint32_t kHeld = 491, kEmpty = 495, kHoldsOne = 492;

private:
    // The handlers, by command id.
    static const DevRoute<CenterCityFeature> kRoutes[];
    bool Cities(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Changes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Attack(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AttackResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Hold(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Drop(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AddHoldTime(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool EnemyPlayer(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Detect(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Holder {
        uint64_t charId = 0;
        std::string name, server, guild;
        uint32_t serverId = 1, guildId = 0;
        uint64_t power = 1000;
        std::vector<uint32_t> heroes;
        uint32_t begin = 0, total = 0;
    };
    struct Enemy {
        uint64_t charId = 0;
        std::string name, server;
        uint32_t times = 1, city = 0;
    };
    struct War {
        std::map<uint32_t, Holder> cities;  // held cities by id
        std::optional<uint32_t> attacking;
        uint64_t nextRecord = 1;
        struct Change {
            uint64_t id = 0;
            std::string attacker, loser;
            uint32_t city = 0, time = 0;
        };
        std::vector<Change> log;
    };
    War& WarOf(const DevAccount& account);
    void Record(War& war, const std::string& attacker, const std::string& loser, uint32_t city);
    static void Fill(uint32_t city, const Holder* holder, Protocol::CenterCity& out);
    static std::optional<uint32_t> Held(const War& war, const DevAccount& account);
    // The account takes the city for a full hold.
    void Take(War& war, uint32_t city, const DevAccount& account) const;

    std::vector<std::pair<uint32_t, Holder>> m_holders;
    uint32_t m_holdTime = 28800, m_holdTimeAdd = 14400, m_mapId = 0;
    std::vector<std::pair<uint32_t, uint32_t>> m_rewards{{5001, 1}};
    std::vector<Enemy> m_enemies;
    std::map<uint32_t, War> m_wars;  // by account
};

}  // namespace Zel::DevServer
