#pragma once

#include <cstdint>
#include <vector>

#include "game/GameResData.h"

namespace Zel::Protocol {
class RobPrize;
}

namespace Zel::Treasure::Model {

// The outcome of one rob attempt: what its boxes hold, what it granted, the fragment it was about and whether
// an energy item was used up for it.
struct TreasureRewardInfo {
    TreasureRewardInfo() = default;
    explicit TreasureRewardInfo(const Protocol::RobPrize& prize);

    std::vector<Game::GameResData> showRewardList;
    std::vector<Game::GameResData> baseRewardList;
    uint32_t treasureDedrisID = 0;
    bool useEnegryItem = false;
};

}  // namespace Zel::Treasure::Model
