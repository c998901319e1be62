#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The in-game shops on the dev server: the shop list, purchases that take their price and give the good, the
// paid and free refreshes and the marked items. Reads the key "shop":
//   "shops": [{"type": n, "refreshSeconds": s, "goods": [{"sell": [type, id, count], "cost": [[type, id,
//   count], ...], "maxNum": n, "goodsId": id}]}]   maxNum as the client reads it: 0 once a refresh, 254 once
//   ever, 255 no limit, else a daily limit; goodsId (optional) the id the client's tables know the good by
//   "refreshCost": [type, id, count] what one paid refresh takes, "freeRefreshes":
//   free refreshes a day, "refreshLimit": paid refreshes a day
// A refresh turns the goods list over: the goods rotate by one and the bought counts start again.
class ShopFeature final : public DevFeature {
public:
    static constexpr uint32_t kShort = 5;
    static constexpr uint32_t kNoGoods = 10151019;
    static constexpr uint32_t kLimit = 10610018;
    static constexpr uint32_t kNoShop = 10151018;
    static constexpr uint32_t kNoRefresh = 10151017;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;

    struct Source {
        uint32_t type = 0, id = 0, count = 0;
    };
    // Whether the account holds every cost `times` over; takes them when it does (gold, diamonds and item
    // stacks; any other kind of cost is refused).
    static bool Pay(DevAccount& account, const std::vector<Source>& cost, uint64_t times, const Reply& reply);

private:
    struct Goods {
        Source sell;
        std::vector<Source> cost;
        uint32_t maxNum = 255;
        // The id the client's tables name the good by (an activity's packs list theirs); 0: the shop type x
        // 1000 + its place in the list.
        uint32_t goodsId = 0;
    };
    struct Shop {
        uint32_t type = 0;
        uint32_t refreshSeconds = 3600;
        std::vector<Goods> goods;
    };
    struct State {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> bought;  // (shop, good index) -> pieces bought
        std::map<uint32_t, uint32_t> refreshes;                    // shop -> refreshes today
        std::map<uint32_t, uint32_t> turn;                         // shop -> goods rotation
        std::vector<uint32_t> marks;
    };
    const Shop* Find(uint32_t type) const;
    // The shop's goods as they stand after its refreshes.
    std::vector<Goods> GoodsOf(const Shop& shop, State& state) const;
    void ShopList(DevAccount& account, const Reply& reply);
    void Buy(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Refresh(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Mark(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    static void Give(DevAccount& account, const Source& sell, uint64_t times, const Reply& reply);

    std::vector<Shop> m_shops;
    Source m_refreshCost{1, 104, 20};
    uint32_t m_freeRefreshes = 1;
    uint32_t m_refreshLimit = 3;
    std::map<uint32_t, State> m_states;
};

}  // namespace Zel::DevServer
