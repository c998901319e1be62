#pragma once

#include <cstdint>

#include "game/GameResData.h"

namespace Zel::Game {

// One option of the guild's daily ritual (global setting "GuildRitual"): what it costs and what it gives.
class GuildRitualData {
public:
    // The cost as a reward triple: resType, sub id costType, count cost.
    GameResData ConvertToResData() const {
        return GameResData(static_cast<EGameResType>(resType), costType, cost);
    }

    int32_t resType = 0;
    uint32_t costType = 0;
    uint32_t cost = 0;
    uint32_t contribution = 0;
    uint32_t guildExp = 0;
    uint32_t ritualProgress = 0;
};

}  // namespace Zel::Game
