#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class ClientBattlePlayer;
}

namespace Zel::DevServer {

// The uncharted floors on the dev server: the day's entries, a run of floors fought three at a time on three
// difficulties (a floor's stars are its difficulty), the chest and the buff offer after every third floor,
// sweeps over floors once cleared with 3 stars, an on-sale offer after a group, and the elite bosses with
// their daily tries. Reads "uncharted":
//   "floors": n                       floors of chapter 1 (default 9)
//   "freeEntries": n                  entries a day (default 3); "eliteFree": n elite tries a day (default 2)
//   "boxFree": n, "boxMax": n         free and total chest openings at a stop (default 1 and 2)
//   "boxPrices": [d1, d2, ...]         diamond price of each paid opening
//   "buffs": {"id": stars, ...}       buffs offered at a stop with their star prices (default 1:3, 2:6, 3:9)
//   "eliteLimits": [f1, f2, ...]      floors needed for elite boss 1, 2, ... (default [3, 6, 9])
//   "floorRewards": [[itemId, count], ...], "chestRewards": [...], "eliteRewards": [...]
//   "coinPerStar": n                  the mode's coins a star earns (default 10)
//   "goods": {"item": [itemId, count], "price": d, "discount": f}   the offer made after a group
//   "best": [s1, s2, ...]             every account's best stars per floor at the start (floors to sweep)
class UnchartedFeature final : public DevFeature {
public:
    // Refusals (word ids the client shows).
    static constexpr uint32_t kNoEntries = 15000919;
    static constexpr uint32_t kNotInRun = 15000901;
    static constexpr uint32_t kNotThisFloor = 15000906;
    static constexpr uint32_t kTooFewStars = 358;
    static constexpr uint32_t kNoBox = 15000920;
    static constexpr uint32_t kNothingToBuy = 15000921;
    static constexpr uint32_t kNoEliteTries = 15008017;
    static constexpr uint32_t kEliteLocked = 15008015;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;

private:
    // The handlers, by command id.
    static const DevRoute<UnchartedFeature> kRoutes[];
    bool GetInfo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool EnterOrLeave(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Robots(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Attack(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AttackResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool OpenChest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool BuyBuff(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Sweep(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool BuyGoods(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool AttackElite(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool EliteResult(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool BuyTimes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Run {
        bool active = false;
        uint32_t floor = 0;  // the next floor index (floors done)
        uint32_t boxTimes = 0;
        uint32_t stars = 0;       // left to spend on buffs
        uint32_t floorStars = 0;  // gained in the run
        std::vector<uint32_t> buffs, offer;
        uint32_t attacking = 0, choose = 0;  // floor number and difficulty of the fight asked for
    };
    struct State {
        Run run;
        std::vector<uint32_t> best;  // best stars per floor
        uint32_t totalStar = 0, lastFloor = 0, entriesUsed = 0, entriesBought = 0;
        uint32_t eliteMax = 0, eliteUsed = 0, eliteBought = 0, eliteAttacking = 0;
        uint32_t coins = 0;
        bool goods = false;
    };

    State& StateOf(const DevAccount& account);
    std::string Info(const State& s) const;
    void Robot(const DevAccount& account, uint32_t floorIndex, uint32_t diff,
               Protocol::ClientBattlePlayer& out) const;
    bool AtStop(const Run& r) const;
    void Finish(State& s, uint32_t floorIndex, uint32_t stars);
    template <class Msg>
    void AddGoods(const State& s, Msg& ret) const;

    uint32_t m_floors = 9, m_freeEntries = 3, m_eliteFree = 2, m_boxFree = 1, m_boxMax = 2,
             m_coinPerStar = 10;
    std::vector<uint32_t> m_boxPrices{10, 20, 40};
    std::map<uint32_t, uint32_t> m_buffs{{1, 3}, {2, 6}, {3, 9}};
    std::vector<uint32_t> m_eliteLimits{3, 6, 9};
    std::vector<std::pair<uint32_t, uint32_t>> m_floorRewards{{5001, 1}}, m_chestRewards{{5002, 1}},
        m_eliteRewards{{5001, 2}};
    std::pair<uint32_t, uint32_t> m_goodsItem{5002, 5};
    uint32_t m_goodsPrice = 40;
    float m_goodsDiscount = 0.5f;
    std::vector<uint32_t> m_startBest;
    std::set<std::string>
        m_openRuns;  // accounts (by user) whose first run of the day is entered at the start
    std::map<uint32_t, State> m_states;  // by account
};

}  // namespace Zel::DevServer
