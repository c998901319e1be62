#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

// A row of "config/equipstreng": the cost of reaching a strengthen level, one column per cost kind (1 to 20).
class EquipNewStrengData {
public:
    static constexpr const char* PATH = "config/equipstreng";
    static constexpr const char* KEY = "EquipLevel";
    static constexpr int CostColumns = 20;

    static std::shared_ptr<const EquipNewStrengData> GetEquipNewStrengData(uint32_t level);
    static const Game::CSVBindings<EquipNewStrengData>& Bindings();

    // The cost list of column "EquipStreng_n"; none for n outside 1 to 20 or an empty cell.
    const std::vector<Game::GameResData>* GetStrengCost(uint32_t n) const;

    uint32_t level = 0;
    std::vector<std::vector<Game::GameResData>> costs =
        std::vector<std::vector<Game::GameResData>>(CostColumns);
};

}  // namespace Zel::Hero::Model
