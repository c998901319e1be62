#pragma once

#include <cstdint>

namespace Zel::Game {

// The kind of an item row ("ItemType" of config/item).
enum class EItemType : uint32_t {
    Null = 0,
    HeroSoul = 1,  // soul stones that combine into a hero
    Intensify = 2,
    Stuff = 3,
    Equip = 4,
    Consumable = 5,  // items with use restrictions
    Chip = 6,        // fragments that combine into an item
    Stuff_equip = 7,
    Scroll = 8,
    RecruitToken = 9,
    Fashion = 10,
    Treasure = 11,  // treasure fragments
    Ghost = 12,
};

}  // namespace Zel::Game
