#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// Items on the dev server: the bag of the login bundle (each account's "items", "gold" and "diamonds" in the
// data file), sales, item use and combination, and compound and resolve. Reads the key "items" of the data
// file:
//   "sellPrice": {"<item id>": gold per piece}   items without a price cannot be sold
//   "use":       {"<item id>": [[type, id, count], ...]}   what using one piece gives (choose-one items: one
//                entry per choice, the chosen one is given)
//   "combine":   {"<item id>": {"need": n, "gives": [type, id, count], "cost": [[type, id, count], ...]}}
//                the cost (optional) is what one combining takes besides the pieces, as the item's row of the
//                client's table names it (gold, diamonds or other items); short of it nothing changes
//   "shop":      [{"shopId": n, "goods": [type, id, count], "gold": price, "limit": "3;5"}]   recharge-shop
//                goods sold for gold (the limit per VIP level, "0" none), configured by the global notice
class ItemsFeature final : public DevFeature {
public:
    static constexpr uint32_t kCannotSell = 10140070;
    static constexpr uint32_t kNotHeld = 10140071;
    static constexpr uint32_t kShopLimit = 10610018;
    static constexpr uint32_t kShopNoGoods = 10151019;
    static constexpr uint32_t kShopNoGold = 10151020;
    static constexpr uint32_t kNoGold = kShopNoGold;  // the same "not enough gold" for a combining

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

    // The stack changes of a grant (new totals), applied to the account, as the add-things notice.
    static std::string Grant(DevAccount& account, const std::vector<std::pair<uint32_t, uint32_t>>& items);
    // Credits what a reply gives to the account's stores: items, heroes and the base resources the account
    // keeps (gold, diamonds, stamina, energy), and sends the notices of what changed on `reply`. Kinds the
    // dev server keeps nowhere (equipment, titles, ...) are skipped; returns how many sources were.
    static size_t GrantSources(DevAccount& account,
                               const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& sources,
                               const Reply& reply);
    // Takes `count` of the item; the remove-things notice with the new total, or empty when not held.
    static std::string Take(DevAccount& account, uint32_t id, uint32_t count);

private:
    struct Source {
        uint32_t type = 0, id = 0, count = 0;
    };
    struct Combine {
        uint32_t need = 0;
        Source gives;
        std::vector<Source> cost;  // besides the pieces, for one combining
    };
    struct Goods {
        uint32_t shopId = 0;
        Source goods;
        uint32_t gold = 0;
        std::vector<uint32_t> limits;  // by VIP level, the last beyond; empty: none
    };

    void Sale(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void UseOrCombine(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void Compound(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    void ShopBuy(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply);
    // 0 when the account holds the combining's cost `times` over, else the refusal word.
    static uint32_t CostShort(const DevAccount& account, const Combine& c, uint64_t times);
    // Takes the combining's cost `times` over (held, see CostShort), with the notices of what changed.
    static void TakeCost(DevAccount& account, const Combine& c, uint64_t times, const Reply& reply);
    // Adds the heroes not owned yet; the add-things notice with their records.
    static std::string GrantHeroes(DevAccount& account, const std::vector<uint32_t>& heroes);

    std::map<uint32_t, uint32_t> m_sellPrice;
    std::map<uint32_t, std::vector<Source>> m_use;
    std::map<uint32_t, Combine> m_combine;
    std::map<uint32_t, Goods> m_shop;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> m_bought;  // (account, shop id) -> pieces bought
};

}  // namespace Zel::DevServer
