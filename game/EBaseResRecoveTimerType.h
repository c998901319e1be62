#pragma once

#include <cstdint>

namespace Zel::Game {

// The recovery end times the player state keeps, in server seconds.
enum class EBaseResRecoveTimerType : uint32_t {
    TiLiRecoverTime = 0,
    TiLiRecoverTimeMax = 1,
    JingLiRecoverTime = 2,
    JingLiRecoverTimeMax = 3,
    PunitiveRecoverTime = 4,
    PunitiveRecoverTimeMax = 5,
};

}  // namespace Zel::Game
