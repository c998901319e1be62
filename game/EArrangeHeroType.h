/*
 * Numbers four arrangement values, with 0 as the empty one.
 */
#pragma once

#include <cstdint>

namespace Zel::Game {

enum class EArrangeHeroType : uint32_t {
    Null = 0,
    Sortie = 1,
    Support = 2,
    NoHave = 3,
};

}  // namespace Zel::Game
