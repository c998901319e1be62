#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"

namespace Zel::Hero::Model {

// A row of "config/treasureexp": the experience a treasure of a quality gives at a level (the row count is
// the highest treasure level), from `startQuality` on.
class TreasureExpData {
public:
    static constexpr const char* PATH = "config/treasureexp";
    static constexpr const char* KEY = "Level";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const TreasureExpData>>& GetTreasureExpDataDic();
    static std::shared_ptr<const TreasureExpData> GetTreasureExpData(uint32_t level);
    static const Game::CSVBindings<TreasureExpData>& Bindings();

    // Entry quality - startQuality; 0 for a quality outside the list.
    uint32_t GetExp(uint32_t quality) const;

    uint32_t level = 0;                     // Level
    uint32_t startQuality = 0;              // quality
    std::vector<uint32_t> treasureExpList;  // treasureexp
};

}  // namespace Zel::Hero::Model
