#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::Protocol {
class TombImp;
}

namespace Zel::DevServer {

// The dragon search on the dev server: chapters of steps, each step filled by searches; the searches raise
// the events of the data in turn (resources, a rival copied from the account, a trap), and a full step
// unlocks its boss, whose defeat moves on to the next step or the next chapter. Searches spend move points,
// refused with 272 when none are left. Reads "searchDragon":
//   "chapters": [[total of step 1, total of step 2, ...], ...]   chapter ids run from 1
//   "events": [eventId, ...]      raised by the searches in turn (0: none), ids of "config/xunlongevent"
//   "eventTypes": {"<eventId>": 1 | 2 | 3}   resources, rival, trap
//   "gain": n (progress of a search, default 10), "moves": n (move points a day, default 20)
//   "rewards": [[itemId, count], ...]   found by a search that raises no event, and by a resolved event
//   "boughtMoves": n   move points one purchase of them adds (default 5); the price is the client's to check
class SearchDragonFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoMoves = 272;
    static constexpr uint32_t kNotOpen = 14900016;
    static constexpr uint32_t kNoEvent = 14900017;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;

private:
    // The handlers, by command id.
    static const DevRoute<SearchDragonFeature> kRoutes[];
    bool TombInfo(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool Go(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool EventDone(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    bool BuyTimes(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    struct Record {
        uint32_t step = 1, rate = 0, event = 0;
    };
    struct State {
        uint32_t maxChapter = 1, moves = 0, searches = 0, moveBuys = 0, fightBuys = 0;
        std::map<uint32_t, Record> records;
    };

    State& StateOf(const DevAccount& account);
    void Fill(const DevAccount& account, uint32_t chapter, const Record& r, Protocol::TombImp& out) const;
    uint32_t Total(uint32_t chapter, uint32_t step) const;

    std::vector<std::vector<uint32_t>> m_chapters{{30, 40}, {50, 60}};
    std::vector<uint32_t> m_events{0, 1, 2, 0, 3};
    std::map<uint32_t, uint32_t> m_eventTypes{{1, 1}, {2, 2}, {3, 3}, {4, 3}};
    uint32_t m_gain = 10, m_moves = 20, m_boughtMoves = 5;
    std::vector<std::pair<uint32_t, uint32_t>> m_rewards{{5001, 1}};
    std::map<uint32_t, State> m_states;
};

}  // namespace Zel::DevServer
