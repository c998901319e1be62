#pragma once

#include <cstdint>

namespace Zel::Shop::Model {

// Shop numbers as the server and the shop table give them.
enum class EShopType : uint32_t {
    Null = 0,
    GeneralShop = 1,
    RebelArmyShop = 2,
    BlackShop = 3,
    ArenaShop = 4,
    GuildShop = 5,
    CrusadeShop = 6,
    InterplanetaryShop = 7,
    ArenaRankingShop = 8,
    CrusadeSubShop = 9,
    GuildSubShop = 10,
    CrusadeSubShop2 = 11,
    CrusadeSubShop3 = 12,
    CrossServerWarShop = 13,
    ServerTeamWarShop = 14,
    SpanServerShop = 15,
    SearchDragonShop = 16,
    UnchartedShop = 17,
    RegressionShop = 18,
    UnchartedShop2 = 19,
    UnchartedShop3 = 20,
    UnchartedShop4 = 21,
    HeroAwakeShop = 22,
    ActivityShop = 23,
    GhostShop = 24,
    AdventureShop = 25,
    AdventureShop2 = 26,
    AdventureShop3 = 27,
    UnchartedShop5 = 28,
    AdvertisementShop = 29,
};

// The purchase limit kind of a good.
enum class enmGoodsSellType : uint32_t {
    NO_LIMIT = 0,
    LIMIT_PER_DAY = 1,
    ONCE_PER_REFRESH = 2,
    ONCE_FOREVER = 3,
};

}  // namespace Zel::Shop::Model
