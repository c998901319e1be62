#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"

namespace Zel::Hero::Model {

// A row of "config/equipexp": the experience a piece of a quality gives at a level, from `startQuality` on.
class EquipExpData {
public:
    static constexpr const char* PATH = "config/equipexp";
    static constexpr const char* KEY = "Level";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const EquipExpData>>& GetEquipExpDataDic();
    static std::shared_ptr<const EquipExpData> GetEquipExpData(uint32_t level);
    static const Game::CSVBindings<EquipExpData>& Bindings();

    // Entry quality - startQuality; 0 for a quality outside the list.
    uint32_t GetExp(uint32_t quality) const;

    uint32_t level = 0;             // Level
    uint32_t startQuality = 0;      // quality
    std::vector<uint32_t> expList;  // equipexp
};

}  // namespace Zel::Hero::Model
