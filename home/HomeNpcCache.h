#pragma once

#include <cstdint>
#include <string>

namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::HomeNew::Model {
class HomeNewNpcInstance;
}

namespace Zel::Helper {

class CacheProxy;

// The home's figures in the model cache: the 3D town's NPC figures and the new home's buildings, kept (when
// memory suffices) for the next town and parked under the cache's root.
class HomeNpcCache final {
public:
    // The figure of a 3D-town NPC (a row of config/npc), kept for later towns when memory suffices; a kept
    // one gets its name again. Null for an id without a row (logged).
    static Battle::Soldier::SoldierInstance* GetNpc(CacheProxy& cache, uint32_t npcId);
    // The building of a new-home NPC (a row of config/npc); a kept one gets its name plate and red point
    // recomputed. Null for an id without a row (logged).
    static HomeNew::Model::HomeNewNpcInstance* GetHomeNewNpc(CacheProxy& cache, uint32_t npcId);
    // The new home goes away: parks the kept buildings (or forgets them when memory is short).
    static bool DestroyNpcs(CacheProxy& cache);
    // The yellow name of an NPC.
    static std::string YellowNpcName(uint32_t npcNameWordsId);
};

}  // namespace Zel::Helper
