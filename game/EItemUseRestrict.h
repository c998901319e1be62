/*
 * Numbers the kinds of use restriction without gaps, from Null at 0 to Max, one above the last
 * kind.
 */
#pragma once

#include <cstdint>

namespace Zel::Game {

enum class EItemUseRestrict : uint32_t {
    Null = 0,
    Level = 1,
    FightingCapacity = 2,
    VIP = 3,
    Genders = 4,
    GuildLevel = 5,
    ArenaRanking = 6,
    CrusadeMax = 7,
    UnchartedHole = 8,
    ZhenTuRestrict = 9,
    MapStars = 10,
    DiamondCost = 11,
    Recharge = 12,
    Max = 13,
};

}  // namespace Zel::Game
