#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class ClientBattlePlayer;
}

namespace Zel::DevServer {

// The ghost mode on the dev server: the daily chain of opponents (fights counted against the free fights,
// refreshes free first and then paid in diamonds), diagrams activated and upgraded with the ghost items they
// need (one of each per step), the chapters they open, the achievement line on the diagram value, the items
// that can be resolved into ghost coins and a cross-server ranking. Reads "ghost":
//   "opponents": n                  opponent rows, fought in turn (default 4)
//   "freeFights": n, "freeRefreshes": n, "refreshPrice": diamonds
//   "winRewards": [[itemId, count], ...], "winCoins": n          what a won fight pays
//   "diagrams": [{"id": d, "chapter": c, "items": [itemId, ...], "max": levels}]
//   "openChapters": [c, ...]        chapters open for a new account (default: the first)
//   "valuePerLevel": n              diagram value of each level raised (default 10)
//   "achievements": [threshold, ...] the achievement line, ids from 1
//   "resolve": {"<itemId>": coins per piece}
//   "rank": [{"name": s, "server": s, "value": n, "count": n, "level": n, "vip": n, "photo": n,
//             "power": n, "heroes": [templateId, ...]}]   the other servers' players
//   "adventurePerDraw": n           adventure points each ghost draw gives (default 10)
//   "vipFights": [n, ...]           extra fights a day by VIP level, from level 0 (default none)
// The ghost draws (box types 10 to 12) are the recruitment's: it takes their price or free draw and gives
// their rewards; this adds the adventure points of each draw to its answer.
class GhostFeature final : public DevFeature {
public:
    using Answer = std::function<bool(DevAccount&, const FrameServer::Frame&, const Reply&)>;

    static constexpr uint32_t kNoFights = 13920117;
    static constexpr uint32_t kNoDiamonds = 14409930;
    static constexpr uint32_t kNoDiagram = 13921025;
    static constexpr uint32_t kItemMissing = 13921026;
    static constexpr uint32_t kFullLevel = 13921011;
    static constexpr uint32_t kNotReached = 13921020;

    // The recruitment's answer to a draw, set by the feature list; without it the ghost draws are left to
    // whichever feature answers draws.
    Answer recruit;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

private:
    // The handlers, by command id.
    static const DevRoute<GhostFeature> kRoutes[];
    bool Enter(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Exercise(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ExerciseResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool RefreshBoss(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool ActivateAchievement(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Resolvable(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Ranking(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Diagram {
        uint32_t id = 0, chapter = 0, max = 1;
        std::vector<uint32_t> items;
    };
    struct State {
        bool filled = false;
        uint32_t opponent = 1, fights = 0, refreshes = 0, coins = 0, value = 0, maxAchievement = 0;
        uint32_t adventure = 0;
        std::map<uint32_t, uint32_t> levels;  // diagram -> level
        std::vector<uint32_t> chapters;       // opened, in order
    };
    struct Ranked {
        std::string name, server;
        uint64_t value = 0, count = 0;
        uint32_t level = 1, vip = 0, photo = 0, power = 0;
        std::vector<uint32_t> heroes;  // template ids
        bool self = false;
    };

    State& Of(const DevAccount& account);
    std::string Counter(uint32_t type, uint32_t value) const;
    std::string Coins(const State& s) const;
    std::string ActiveItems(const State& s, const std::vector<uint32_t>& items) const;
    bool Upgrade(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Resolve(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    // The bag's resolve of some pieces of one ghost item (the item compound request, operation 2); any other
    // compound is left to the items.
    bool ResolvePieces(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Draw(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    uint32_t FightsOf(const DevAccount& account) const;
    static void Them(const Ranked& r, uint64_t charId, Protocol::ClientBattlePlayer* p);
    void Say(const std::string& line) const {
        if (event)
            event(line);
    }

    uint32_t m_opponents = 4;
    uint32_t m_freeFights = 5;
    uint32_t m_freeRefreshes = 3;
    uint32_t m_refreshPrice = 20;
    std::vector<std::pair<uint32_t, uint32_t>> m_winRewards;
    uint32_t m_winCoins = 10;
    std::vector<Diagram> m_diagrams;
    std::vector<uint32_t> m_openChapters;
    uint32_t m_valuePerLevel = 10;
    std::vector<uint32_t> m_achievements;
    std::map<uint32_t, uint32_t> m_resolve;
    uint32_t m_adventurePerDraw = 10;
    std::vector<uint32_t> m_vipFights;
    std::vector<Ranked> m_rank;
    std::map<uint32_t, State> m_states;  // by account
};

}  // namespace Zel::DevServer
