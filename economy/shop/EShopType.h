#pragma once

#include <cstdint>

namespace Zel::Shop::Model {

// Shop numbers as the server and the shop table give them.
enum class EShopType : uint32_t {
    Null = 0,
    NormalShop = 1,
    RebelArmyShop = 2,
    BlackShop = 3,
    ArenaShop = 4,
    GuildShop = 5,
    CrusadeShop = 6,
    ServerTeamWarShop = 14,
    SpanServerShop = 15,
    SearchDragonShop = 16,
    UnchartedShop = 17,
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
};

}  // namespace Zel::Shop::Model
