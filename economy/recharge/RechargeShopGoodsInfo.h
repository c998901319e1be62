#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/recharge/RechargeShopType.h"
#include "game/GameResData.h"

namespace Zel::Protocol {
class ClientChargeShopConf;
}

namespace Zel::Recharge::Model {

// One recharge goods: its configuration row (once the server named it) and its counters. Owned by the
// recharge shop's goods table; other parts hold shared references to it.
class RechargeShopGoodsInfo {
public:
    // The limit that stands for "no limit".
    static constexpr int32_t Unlimited = 2147483647;

    // Fills the configuration from a row; shopId and already are left alone. `sdkSign` picks the product id.
    void SetServerConf(const Protocol::ClientChargeShopConf& row, int32_t sdkSign);
    // Whether a configuration row has named this goods.
    bool HasConf() const { return m_hasConf; }

    // The purchase limit at a VIP level (VIP 0 is the first entry, past the end the last); Unlimited for the
    // single entry "0" and for an empty or unreadable list (logged).
    int32_t GetTimesLimitByIndex(int32_t vipLevel) const;
    // Purchases left at a VIP level, never below 0.
    int64_t LeftTimes(int32_t vipLevel) const;
    // The price of money goods: cents / 100, with two decimals when not whole.
    std::string DisplayPrice() const;
    static std::string DisplayCents(uint64_t cents);
    // The bonus of a doubled goods: the first content's count × (bonusRate − 100) / 100; 0 when not doubled
    // or when the rate is not above 100.
    uint32_t BonusDiamond() const;
    // The first good's name and description as the buy dialogs show them: items, heroes and equipment by
    // their config rows; any other good reads as its name followed by its count, without a description.
    std::string GoodName() const;
    std::string GoodDescription() const;
    // The id a payment names: the shop id once the counters came, the goods id before.
    uint32_t PayShopId() const { return shopId != 0 ? shopId : goodsId; }

    // The shop id the counters gave, else the configuration's goods id (the same number).
    uint32_t ShopId() const { return shopId != 0 ? shopId : goodsId; }

    uint32_t shopId = 0;
    RechargeShopType shopType = RechargeShopType::Null;
    uint32_t already = 0;
    uint32_t price = 0;
    uint32_t limitType = 0;
    std::map<int32_t, std::string> productIDDic;
    uint32_t goodsId = 0;
    uint32_t goodGift = 0;
    uint32_t monthCardPrize = 0;
    uint32_t priceAdd = 0;
    bool isDouble = false;
    Game::GameResData basePrice;
    std::vector<Game::GameResData> goods;
    std::string currency;
    std::string productStringID;
    uint32_t goodsNameWordsId = 0;
    std::string goodsIconAtlas;
    std::string goodsIcon;
    std::string descLanguageId;
    std::vector<std::string> timesLimit;
    int64_t startTime = 0;
    int64_t endTime = 0;
    uint32_t platformtype = 0;
    uint32_t status = 0;
    std::optional<Game::GameResData> originPrice;
    std::vector<Game::GameResData> gifts;
    uint32_t bonusRate = 0;
    uint32_t monthlyCardType = 0;

private:
    std::string ParseProductId(const std::string& text, int32_t sdkSign);
    bool m_hasConf = false;
};

}  // namespace Zel::Recharge::Model
