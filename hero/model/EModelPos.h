#pragma once

#include <cstdint>

namespace Zel::Game {

// Attachment points of a figure's model.
enum class EModelPos : int32_t {
    Null = 0,
    Body = 1,
    Foot = 2,
    HandL = 3,
    HandR = 4,
    WeaponL = 5,
    WeaponR = 6,
    Head = 7,
    Mouth = 8,
    WeaponTrailer = 10,
    WeaponEff = 11,
    Wing = 12,
    Effect1 = 13,
    Effect2 = 14,
};

}  // namespace Zel::Game
