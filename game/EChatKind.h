#pragma once

#include <cstdint>

namespace Zel::Game {

enum class EChatKind : uint32_t {
    Normal = 0,  // text
    Sound = 1,   // voice
};

}  // namespace Zel::Game
