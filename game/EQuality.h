#pragma once

#include <cstdint>

namespace Zel::Game {

// The quality of an item, hero or seed; it sets the colour of the name.
enum class EQuality : uint32_t {
    Null = 0,
    White = 1,
    Green = 2,
    Blue = 3,
    Purple = 4,
    Orange = 5,
    Golden = 6,
    Red = 7,
    Pink = 8,
    DarkGold = 9,
};

}  // namespace Zel::Game
