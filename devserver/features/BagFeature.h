#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The bag on the dev server: selling heroes and equipment pieces, and hero-order items whose use grants
// heroes. Reads the key "bag" of the data file:
//   "heroSellGold": {"<hero id>": gold}         heroes without a price cannot be sold
//   "heroOrders":   {"<item id>": [hero ids]}    using one piece grants those heroes
// The dev accounts hold no equipment pieces, so an equipment sale is refused as not held.
class BagFeature final : public DevFeature {
public:
    static constexpr uint32_t kCannotSell = 10140070;
    static constexpr uint32_t kNotHeld = 10140071;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;

private:
    void SaleHero(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void SaleEquip(const FrameServer::Frame& frame, const Reply& reply);
    void UseHeroOrder(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);

    std::map<uint32_t, uint32_t> m_heroSellGold;
    std::map<uint32_t, std::vector<uint32_t>> m_heroOrders;
};

}  // namespace Zel::DevServer
