#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class ClientBattlePlayer;
}

namespace Zel::DevServer {

// The arena and the crusade on the dev server. The arena: a ladder of robots the account climbs by winning
// challenges (a real battle reported back) or fast fights, with opponent resets and bought attack and refresh
// times. The crusade: levels held by robot copies of the account, fought one after another, reset and swept.
// Reads "arena":
//   "rank": n, "opponents": [{"name": s, "rank": n, "level": l, "photo": p}]   the account's start
//   "attacksPerDay": n (default 5), "winDiamonds": n (diamonds of a new best rank, default 10)
//   "fightRewards": [[itemId, count], ...]                                     items of each won fight
// and "crusade":
//   "levels": n (default 6), "resetsPerDay": n (default 2), "rewards": [[itemId, count], ...]
class ArenaFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoAttacks = 13360040;
    static constexpr uint32_t kNoOpponent = 13360013;
    static constexpr uint32_t kNoResets = 10510014;
    static constexpr uint32_t kNotInBattle = 10510015;
    // The counter whose non-zero value offers the crusade's sweep (eRefershType 28).
    static constexpr uint32_t kSweepCounter = 28;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

private:
    struct Opponent {
        std::string name;
        uint32_t rank = 0, level = 1, photo = 0;
    };
    struct Arena {
        uint32_t rank = 0, best = 0, attacks = 0, boughtAttacks = 0, boughtRefreshes = 0;
        std::vector<Opponent> opponents;
        int32_t fighting = -1;  // the opponent of the challenge whose result is awaited
    };
    struct Crusade {
        uint32_t cleared = 0, max = 0, resets = 0;
        bool fighting = false;
    };

    // The handlers, by command id.
    static const DevRoute<ArenaFeature> kRoutes[];
    bool GetArenaInfo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Challenge(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ChallengeResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool FastFight(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ResetArena(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool BuyTimes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool CrusadeRobots(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool CrusadeBattle(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool CrusadeResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ResetCrusade(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool SweepCrusade(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    Arena& ArenaOf(const DevAccount& account);
    Crusade& CrusadeOf(const DevAccount& account);
    std::string ArenaInfo(const DevAccount& account, Arena& a) const;
    void Robot(const DevAccount& account, uint32_t level, Protocol::ClientBattlePlayer& out) const;
    // A guard hero's level: below the account's own, rising with the crusade level.
    uint32_t GuardHeroLevel(uint32_t heroLevel, uint32_t level) const;

    uint32_t m_rank = 50, m_attacksPerDay = 5, m_winDiamonds = 10;
    std::vector<Opponent> m_opponents;
    std::vector<std::pair<uint32_t, uint32_t>> m_fightRewards;
    uint32_t m_levels = 6, m_resetsPerDay = 2;
    std::vector<std::pair<uint32_t, uint32_t>> m_crusadeRewards;
    std::map<uint32_t, Arena> m_arenas;      // by account id
    std::map<uint32_t, Crusade> m_crusades;  // by account id
};

}  // namespace Zel::DevServer
