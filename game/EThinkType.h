/*
 * Numbers three thinking states from 0, the empty one, to 2.
 */
#pragma once

#include <cstdint>

namespace Zel::Game {

enum class EThinkType : uint32_t {
    Null = 0,
    Think = 1,
    IsThinked = 2,
};

}  // namespace Zel::Game
