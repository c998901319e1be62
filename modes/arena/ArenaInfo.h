#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/GameResData.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Arena::Model {

class ArenaRewardData;

// My place on the ladder and the opponents the server chose, in its order (a challenge names an opponent by
// its index here).
struct ArenaInfo {
    uint32_t rank = 0;  // 1 is the best place, 0: not ranked
    std::vector<Protocol::ClientArenaOpponent> opponentList;
    uint32_t bestRank = 0;  // 0: none yet
};

// The result of the last challenge.
struct ArenaReward {
    uint32_t coinCopper = 0;
    uint32_t coinConquer = 0;
    uint32_t newRank = 0;
    uint32_t bestRank = 0;  // the best rank before the fight
    uint32_t coinDiamond = 0;
    std::vector<Protocol::ItemInfo> items;  // always empty
    std::vector<Protocol::ClientSource> csLst;
    bool isShow = false;  // the new-best-rank view is still owed for this result
};

// One score reward row with its claimed state.
struct ArenaScoreInfo {
    int32_t got = 0;  // 0: not yet claimed
    std::shared_ptr<const ArenaRewardData> arenaRewardData;
};

}  // namespace Zel::Arena::Model
