#pragma once

#include <cstdint>

namespace Zel::Battle::Model {

// How a battle ended; None while it runs.
enum class EBattleEndType : uint8_t {
    None = 0,
    PlayerClick = 1,
    TimeOver = 2,
    Normal = 3,
    Skip = 4,
};

}  // namespace Zel::Battle::Model
