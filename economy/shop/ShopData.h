#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/ERefershType.h"
#include "game/GameResData.h"

namespace Zel::Shop::Model {

// A row of "config/shop": one shop's title, refresh rules and currencies.
class ShopData {
public:
    static constexpr const char* PATH = "config/shop";
    static constexpr const char* KEY = "ShopID";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const ShopData>>& GetShopDataDic();
    static std::shared_ptr<const ShopData> GetShopData(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<ShopData>& Bindings();

    // The automatic refresh hour at i; 0 past the end.
    uint32_t GetRefreshTimeArrByIndex(size_t i) const;
    // The text of the refresh hours is kept parsed only.
    std::string refreshTime() const { return std::string(); }

    uint32_t shopID = 0;                                        // ShopID
    uint32_t shopNameUIWordsID = 0;                             // ShopName
    uint32_t shopChatUIWordsID = 0;                             // ShopChat
    uint32_t shopType = 0;                                      // ShopType
    uint32_t moneyType = 0;                                     // MoneyType: 0 = no manual refresh
    uint32_t refershType = 0;                                   // RefershType
    uint32_t closeTime = 0;                                     // CloseTime
    uint32_t dayNum = 0;                                        // DayNum
    std::optional<std::vector<Game::GameResData>> refreshCost;  // RefreshCost
    std::vector<uint32_t> refreshTimeArr;                       // RefreshTime
    std::vector<Game::GameResData> ShopCoinTypes;               // CoinType
    uint32_t AutoRefreshCD = 0;                                 // RecoveryType: an eRefershType, 0 = none
};

}  // namespace Zel::Shop::Model
