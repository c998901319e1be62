#pragma once

#include <cstdint>

namespace Zel::Game {

// Kinds of the daily prize records (PrizeInfo.type); the same numbers as the claim kinds.
enum class EPrizeType : int32_t {
    Null = 0,
    OnlineGift = 1,
    TaskScore = 2,
    GuildMapReward = 3,
    GuildTechnologyReward = 4,
    FunctionReward = 5,
    ArenaScore = 6,
    GuildRaidFirstClearReward = 7,
    NewSignReward = 8,
};

}  // namespace Zel::Game
