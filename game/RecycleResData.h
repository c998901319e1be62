#pragma once

#include <cstdint>
#include <vector>

#include "game/GameResData.h"

namespace Zel::Game {

// A recycle slot or selection entry: a resource with the instance id of the hero or equipment piece, the ids
// of identical pieces grouped into the same entry, and how many are recycled.
class RecycleResData : public GameResData {
public:
    using GameResData::GameResData;

    uint64_t guid = 0;
    std::vector<uint64_t> sameResCount;
    uint32_t recycleCount = 0;
};

}  // namespace Zel::Game
