#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Event.h"
#include "framework/Hook.h"
#include "game/GameResData.h"

namespace Zel::Tips::View {

// One recharge-shop good as the buy prompt sees it.
struct RechargeGoods {
    uint32_t shopId = 0;
    Game::GameResData goods;      // the good's first entry
    Game::GameResData basePrice;  // what one piece costs, before the stepped surcharge
    uint32_t already = 0;         // bought so far in the limit period
    int64_t limit = 0;            // the buy limit at the player's VIP level
    uint64_t price = 0;           // the price of the next piece
};

// The recharge shop lives in a feature of the same rank, so the buy prompt reads it through hooks that the
// features' registration installs. Without them the prompt offers nothing (logged).
struct RechargeGoodsSeam {
    // The first good of the item shop whose first entry is the resource; none when no good sells it.
    ZEL_HOOK static thread_local std::function<std::optional<RechargeGoods>(const Game::GameResData&)>
        findByRes;
    ZEL_HOOK static thread_local std::function<std::optional<RechargeGoods>(uint32_t shopId)> findByShop;
    // Sends the purchase of count pieces of the good.
    ZEL_HOOK static thread_local std::function<void(uint32_t shopId, uint32_t count)> buy;
    // Raised by the installer when the shop reports a good updated (its shop id).
    static Engine::Event<uint32_t>& goodsUpdated();
};

}  // namespace Zel::Tips::View
