#pragma once

#include <cstdint>

#include "game/GameResData.h"

namespace Zel::Lottery::Model {

// One row of the astrology history: what was won and the luck it brought.
struct AstrologyRewardInfo {
    Game::GameResData resData;
    uint32_t lucky = 0;
};

}  // namespace Zel::Lottery::Model
