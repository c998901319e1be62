#pragma once

#include <cstdint>

namespace Zel::Game {

// The formation kind of a challenge.
enum class EChallengeType : uint32_t {
    maze = 1,
};

}  // namespace Zel::Game
