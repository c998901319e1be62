#pragma once

#include <cstdint>

namespace Zel::Game {

enum class EItemType : uint32_t {
    Treasure = 11,  // treasure fragments
};

}  // namespace Zel::Game
