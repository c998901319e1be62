#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class ClientServerWarPlayer;
}

namespace Zel::DevServer {

// The cross-server country war on the dev server: a weekly schedule on its own clock (the same boundaries
// as the client's global settings), the country choice, drawn opponents fought as real battles against their
// heroes, score and the two rankings, challenges bought, and the score-stage reward quests. Reads
// "countryWar":
//   "schedule": [jifenDayStart, jifenHourStart, jifenDayEnd, jifenHourEnd,
//                zhengbaDayStart, zhengbaHourStart, zhengbaDayEnd, zhengbaHourEnd]   weekdays 1 Monday..7
//   "zone": n                              the hours added to the clock (default 0), as the client's zone
//   "players": [{"charId": n, "name": s, "server": s, "power": n, "country": 1-4, "score": n,
//                "heroes": [templateId, ...]}]                 the others of the war
//   "winScore": n                          score a won battle adds (default 10)
//   "rewards": [[itemId, count], ...]      a won battle's rewards
//   "quests": [{"id": n, "wins": n, "rewards": [[itemId, count], ...]}]   reward quests counted in wins
class CountryWarFeature final : public DevFeature {
public:
    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

    // Word ids of the refusals: not in the stage's running time, a country already chosen or none such, an
    // opponent that is not drawn or already beaten, a result without an attack.
    static constexpr uint32_t kNotRunning = 14810060, kCountryTaken = 97106001, kNoOpponent = 97106002,
                              kNoAttack = 97106003;
    // 1 score stage waiting, 2 running, 3 championship waiting, 4 running, on `clock` (Unix seconds; the
    // dev server's own clock when unset).
    int Phase() const;
    std::function<int64_t()> clock;

private:
    // The handlers, by command id.
    static const DevRoute<CountryWarFeature> kRoutes[];
    bool ScoreInfo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool SetCountry(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool RefreshEnemies(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Attack(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AttackResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ScoreRank(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool FightRank(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool FightInfo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool BuyTimes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ClaimQuest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Player {
        uint64_t charId = 0;
        std::string name, server = "s2";
        uint64_t power = 1000;
        uint32_t country = 1, score = 0;
        std::vector<uint32_t> heroes;
    };
    struct Quest {
        uint32_t id = 0, wins = 1;
        std::vector<std::pair<uint32_t, uint32_t>> rewards;
    };
    struct War {
        uint32_t country = 0, score = 0, wins = 0, boughtChallenges = 0, draw = 0;
        std::map<uint64_t, bool> beaten;  // the drawn opponents
        std::optional<uint64_t> attacking;
        std::map<uint32_t, bool> claimed;
    };
    War& WarOf(const DevAccount& account);
    void Draw(War& war);
    // Everyone of the war (me with a country included), best score first.
    std::vector<Protocol::ClientServerWarPlayer> Ranking(const DevAccount& account, const War& war) const;
    void FillMe(const DevAccount& account, const War& war, Protocol::ClientServerWarPlayer& out) const;
    void FillPlayer(const Player& p, bool beaten, Protocol::ClientServerWarPlayer& out) const;
    const Player* Find(uint64_t charId) const;
    uint32_t MyRank(const DevAccount& account, const War& war) const;
    void Say(const std::string& line) const {
        if (event)
            event("countryWar: " + line);
    }

    int m_schedule[8] = {1, 0, 7, 20, 7, 21, 7, 23};
    int m_zone = 0;
    std::vector<Player> m_players;
    uint32_t m_winScore = 10;
    std::vector<std::pair<uint32_t, uint32_t>> m_rewards{{5001, 1}};
    std::vector<Quest> m_quests;
    std::map<uint32_t, War> m_wars;  // by account
};

}  // namespace Zel::DevServer
