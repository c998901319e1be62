#pragma once

#include <cstdint>

namespace Zel::Game {

// The formation kind of a challenge.
enum class EChallengeType : uint32_t {
    Null = 0,
    maze = 1,
    Arena = 2,
    Expedition = 3,
};

}  // namespace Zel::Game
