#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class ClientQuest;
class RebelArmyBoss;
class RebelArmyInfo;
}  // namespace Zel::Protocol

namespace Zel::DevServer {

// The world boss on the dev server: each account finds a few bosses of its data (its own, and one found by
// another player), attacks them with tokens, and an attack's end lowers the boss's health by the harm the
// client reports (never below 0). Each attack pays exploits, ranked daily among the data's rivals, and the
// exploit reward quests complete as the day's exploits reach their targets. Reads "worldBoss":
//   "bosses": [{"index": bossId, "lv": n, "health": n, "age": seconds since found, "finder": "" (the account)
//              or a rival's name, "owner": charId (a rival's boss; 0 for the account's own)}]
//   "tokens": n (default 6), "costs": [normal, full force] (default [1, 3]),
//   "exploitsPerAttack": n (default 50), "closeSeconds": {"<bossId>": seconds} (default 3600),
//   "quests": [{"id": questId, "target": exploits, "gold": n}],
//   "rivals": [{"charId", "name", "level", "exploits", "harm"}]
class WorldBossFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoBoss = 14100415;
    static constexpr uint32_t kEscaped = 14100414;
    static constexpr uint32_t kNoTokens = 14100413;
    static constexpr uint32_t kNotDone = 10110711;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

private:
    // The handlers, by command id.
    static const DevRoute<WorldBossFeature> kRoutes[];
    bool BossInfo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool BossTip(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool StartBattle(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool EndBattle(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ShareBoss(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Ranking(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ClaimQuest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ClaimAllQuests(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Boss {
        uint32_t index = 0, lv = 1, share = 0;
        uint64_t owner = 0, maxHealth = 1, curHealth = 1;
        int64_t found = 0;
        std::string finder;
    };
    struct Quest {
        uint32_t id = 0, gold = 0;
        uint64_t target = 1;
        bool got = false;
    };
    struct Rival {
        uint64_t charId = 0;
        std::string name;
        uint32_t level = 1;
        uint64_t exploits = 0, harm = 0;
    };
    struct State {
        std::vector<Boss> bosses;
        std::vector<Quest> quests;
        uint32_t tokens = 0;
        uint64_t exploits = 0, harm = 0;
        uint64_t attacking = 0;  // owner of the boss under attack, 0 when none
    };

    State& StateOf(const DevAccount& account);
    Boss* Find(State& s, uint64_t owner);
    bool Escaped(const Boss& b) const;
    void FillBoss(const Boss& b, Protocol::RebelArmyBoss& out) const;
    void FillInfo(const DevAccount& account, Protocol::RebelArmyInfo& out);
    void FillQuest(const State& s, const Quest& q, Protocol::ClientQuest& out) const;
    uint32_t Rank(const DevAccount& account, uint32_t kind);
    bool Commit(DevAccount& account, uint32_t id, const Reply& reply, bool single);

    struct BossSpec {
        uint32_t index = 0, lv = 1;
        uint64_t health = 100000, owner = 0;
        int64_t age = 0;
        std::string finder;
    };
    std::vector<BossSpec> m_bosses{{97104001, 10, 100000, 0, 0, ""},
                                   {97104002, 12, 300000, 900001, 600, "Rex"}};
    std::vector<Quest> m_quests;
    std::vector<Rival> m_rivals{{900001, "Rex", 20, 120, 40000}, {900002, "Ivy", 18, 30, 9000}};
    std::map<uint32_t, int64_t> m_closeSeconds;
    uint32_t m_tokens = 6, m_costNormal = 1, m_costFull = 3, m_exploitsPerAttack = 50;
    std::map<uint32_t, State> m_states;
};

}  // namespace Zel::DevServer
