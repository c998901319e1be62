#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/shop/EShopType.h"
#include "framework/Hook.h"
#include "game/GameResDataForSorting.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Shop::Model {

// One good of one shop as the server sent it: what it gives, what it costs (with any activity discount), how
// many purchases are left and whether the player may buy it.
class GoodsInfo {
public:
    // Purchases left of a good without a limit.
    static constexpr int64_t Unlimited = 4294967295;

    // The player's standing that a restriction of kind 5 to 8 compares with (guild level, arena ranks,
    // crusade level, uncharted stars), read through the features that keep it; unset reads 0. For kind 6 it
    // gives the rank that counts (the smaller of best and current when both are set, else the larger).
    ZEL_HOOK static thread_local std::function<uint32_t(uint32_t kind)> standingReader;

    GoodsInfo() = default;
    GoodsInfo(uint32_t shopType, uint32_t position, const Protocol::ClientGoodsInfo& goods);

    // Whether the player still meets the restriction; rewrites the restriction's text when not.
    void UpdateRestrict();
    void ReduceRemainNum(int64_t n);
    void ReduceGlobalNum(uint32_t n) { globalNum = n; }
    // The prices, each with the activity discount of the good's shop type.
    std::vector<Game::GameResDataForSorting> priceTypes() const;
    // The discount shown, in tenths of the full price; 0 for none.
    float discount() const;
    bool ShouldCheckReminder() const {
        return goodsSellType == enmGoodsSellType::ONCE_FOREVER && !isRestricted;
    }
    bool CanChooseBuyNum() const {
        return goodsSellType != enmGoodsSellType::ONCE_PER_REFRESH &&
               goodsSellType != enmGoodsSellType::ONCE_FOREVER;
    }
    bool IsRestricted() const { return isRestricted; }
    const std::string& RestrictWord() const { return restrictWordString; }
    // Sold out, or no purchase left.
    bool SoldOut() const { return sale || remainCanBuyNum <= 0; }
    // The name and colour of the first thing sold.
    std::string NameWithColor() const;

    std::vector<Game::GameResDataForSorting> resDatas;
    std::vector<Game::GameResDataForSorting> _priceTypes;
    bool sale = false;
    uint32_t shopType = 0;
    uint32_t goodIndex = 0;
    uint32_t goodsID = 0;
    // The description word of what the good sells, from that resource's table row; 0 when it has none.
    uint32_t descID = 0;
    float _discount = 0;
    uint32_t globalNum = 0;
    std::optional<Protocol::ItemUseRestrict> restrict;
    bool isRestricted = false;
    std::string restrictWordString;
    // Signed, so that a server count above the limit reads "none left", never a wrap to billions.
    int64_t remainCanBuyNum = 0;
    enmGoodsSellType goodsSellType = enmGoodsSellType::NO_LIMIT;
};

}  // namespace Zel::Shop::Model
