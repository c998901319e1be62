#pragma once

#include <cstdint>

namespace Zel::Game {

// The kind of a reward or cost.
enum class EGameResType : int32_t {
    Null = 0,  // spelled NULL elsewhere; NULL is a macro in C++
    RES = 1,   // a base resource; the sub id is an EBaseResType number
    ITEM = 2,
    HERO = 3,
    EQUIP = 4,
    TITLE = 5,
    Seed = 6,
    SKILL = 10,
};

}  // namespace Zel::Game
