#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The sacrifice on the dev server: each account's sacrifices per altar today, paid in gold at a price that
// grows with the count, the one-key sacrifice at nine tenths of the sum, and the day's chests. The day's
// state comes with the login bundle. Reads "sacrifice":
//   "altars": [{"id": n, "level": l}]          the altars and the player level each needs
//   "costs": [gold, ...]                       the price of the 1st, 2nd, ... sacrifice at an altar
//   "rewards": [[itemId, count], ...]          what every sacrifice gives
//   "boxes": [{"id": n, "times": t, "rewards": [[itemId, count], ...]}]
class SacrificeFeature final : public DevFeature {
public:
    static constexpr uint32_t kNoGold = 10151020;
    static constexpr uint32_t kNoMore = 10610018;
    static constexpr uint32_t kClosed = 139100038;

    SacrificeFeature();
    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

private:
    struct Altar {
        uint32_t id = 0, level = 1;
    };
    struct Box {
        uint32_t id = 0, times = 0;
        std::vector<std::pair<uint32_t, uint32_t>> rewards;
    };
    struct Day {
        std::map<uint32_t, uint32_t> times;  // by altar id
        std::set<uint32_t> boxes;
        uint32_t total = 0;
    };
    // The price of the next sacrifice at the altar; none past the last price or at a closed altar.
    bool Price(const DevAccount& account, const Day& day, const Altar& altar, uint32_t& gold) const;
    void Sacrifice(DevAccount& account, const std::vector<const Altar*>& altars, bool oneKey,
                   const Reply& reply);

    std::vector<Altar> m_altars;
    std::vector<uint32_t> m_costs;
    std::vector<std::pair<uint32_t, uint32_t>> m_rewards;
    std::vector<Box> m_boxes;
    std::map<uint32_t, Day> m_days;  // by account id
};

}  // namespace Zel::DevServer
