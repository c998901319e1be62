#pragma once

#include <cstdint>

namespace Zel::Game {

// The sub-kind of an item ("SubType" of config/item); HeroOrders items grant heroes when used.
enum class EItemSubType : uint32_t {
    Null = 0,
    HeroOrders = 3,
};

}  // namespace Zel::Game
