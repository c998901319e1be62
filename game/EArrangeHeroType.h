#pragma once

#include <cstdint>

namespace Zel::Game {

enum class EArrangeHeroType : uint32_t {
    Sortie = 1,
    Support = 2,
};

}  // namespace Zel::Game
