#pragma once

#include <cstdint>

namespace Zel::Game {

// How much a ghost item is still needed for diagrams (the big item icon shows it).
enum class EGhostNeedType : int32_t {
    None = 0,
    Need = 1,
    BeBadlyInNeedOf = 2,
    WithNoNeedFor = 3,
};

}  // namespace Zel::Game
