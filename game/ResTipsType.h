#pragma once

#include <cstdint>

namespace Zel::Game {

// Why the ways of getting a resource are shown.
enum class ResTipsType : uint32_t {
    Normal = 1,  // the player asks where it comes from
    Lack = 2,    // the player lacks it
};

}  // namespace Zel::Game
