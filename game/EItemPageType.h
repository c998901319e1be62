#pragma once

#include <cstdint>

namespace Zel::Game {

// The bag page of an item ("PageSign" of config/item); there is no page 5.
enum class EItemPageType : uint32_t {
    Null = 0,
    Consume = 1,
    HeroSoul = 2,
    Stuff = 3,
    EquipChip = 4,
    Fashion = 6,
    AwkeItem = 7,
    Ghost = 8,
};

}  // namespace Zel::Game
