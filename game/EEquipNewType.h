#pragma once

#include <cstdint>

namespace Zel::Game {

// Equipment parts; 5, 6, 11 and 12 are treasures, the others equipment.
enum class EEquipNewType : uint32_t {
    Weapon = 1,
    Helmet = 2,
    Armor = 3,
    Boot = 4,
    Horse = 5,
    Jewel = 6,
    Weapon2 = 7,
    Helmet2 = 8,
    Armor2 = 9,
    Boot2 = 10,
    Horse2 = 11,
    Jewel2 = 12,
};

}  // namespace Zel::Game
