#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"
#include "protocol/proto/arena.pb.h"

namespace Zel::DevServer {

// The wishes on the dev server: three wish levels a day, each bought as recharge goods of the recharge
// activity kind (configured with the login bundle's global notice, paid through the platform stand-in); a
// paid wish draws the next luck rate of a fixed cycle and gives the level's diamonds times the rate. The
// server-wide count, history and message cards are the dev server's own. Reads "votive":
//   "levels": [{"goods": shop id, "diamonds": n, "cents": price}, ...]   levels 1, 2, 3
//   "rates": [rate x 10, ...]   the draws, in the order they come (default 10, 15, 20, 30, 50)
class VotiveFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoWish = 19310022;
    static constexpr uint32_t kNotBest = 19310018;

    VotiveFeature();
    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;
    bool OnPayment(DevAccount& account, uint32_t shopId, const Reply& reply) override;

private:
    struct Level {
        uint32_t goods = 0, diamonds = 0, cents = 600;
    };
    struct State {
        uint32_t level = 1;     // the next wish's level; past the last: no wish left
        uint64_t bestWish = 0;  // the instance id of a best wish whose card is not written yet
    };
    uint32_t Type(const State& s) const;

    std::vector<Level> m_levels;
    std::vector<uint32_t> m_rates;
    size_t m_draw = 0;
    uint32_t m_total = 0;
    uint64_t m_nextInstance = 1;
    std::vector<Protocol::VotiveRecord> m_records;
    std::vector<Protocol::VotiveCard> m_cards;
    std::map<uint32_t, State> m_states;  // by account id
};

}  // namespace Zel::DevServer
