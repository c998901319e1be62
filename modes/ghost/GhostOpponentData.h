#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Ghost::Model {

// A row of "config/ghost_opponent": one ghost opponent, its hero, camp, battle map, camp preview item and the
// rewards shown for beating it.
class GhostOpponentData {
public:
    static constexpr const char* PATH = "config/ghost_opponent";
    static constexpr const char* KEY = "Id";
    using Dic = tsl::ordered_map<uint32_t, std::shared_ptr<const GhostOpponentData>>;

    static std::shared_ptr<const GhostOpponentData> GetGhostOpponentData(uint32_t id);
    // The whole table in table order.
    static const Dic& GetUnchartedEliteDataDic();
    static void Clear();
    static const Game::CSVBindings<GhostOpponentData>& Bindings();

    uint32_t id = 0;
    uint32_t heroId = 0;
    uint32_t country = 0;
    uint32_t mapId = 0;
    uint32_t preview = 0;
    std::vector<Game::GameResData> rewardArr;
};

}  // namespace Zel::Ghost::Model
