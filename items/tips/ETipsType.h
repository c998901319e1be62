#pragma once

#include <cstdint>

namespace Zel::Game {

// The kind of a floating tip.
enum class ETipsType : uint32_t {
    Null = 0,
    Skill = 1,
    Equip = 2,
    Hero = 3,
    Item = 4,
    Arena = 5,
    EquipNew = 6,
    Res = 7,
    Seed = 8
};

}  // namespace Zel::Game
