#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

// A row of "config/equipstar": one star level of a star group.
class EquipNewStarData {
public:
    static constexpr const char* PATH = "config/equipstar";
    static constexpr const char* KEY = "Indexid";

    // The first row in table order with that group and star level; none without one.
    static std::shared_ptr<const EquipNewStarData> GetEquipNewStarData(uint32_t group, uint32_t star);
    static std::shared_ptr<const EquipNewStarData> GetEquipNewStarData(uint32_t id);
    static const Game::CSVBindings<EquipNewStarData>& Bindings();

    uint32_t id = 0;         // Indexid
    uint32_t rstarid = 0;    // Rstarid: the star group
    uint32_t equipstar = 0;  // Equipstar: the star level
    std::string atlasName;   // Atlas
    std::string equipIcon;   // Icon
    Game::PropertyData starBaseValue, starAddValue, starBasePercent, starAddPercent;  // Starproperty
    std::vector<Game::GameResData> _starCostArr;                                      // rstarcost
};

}  // namespace Zel::Hero::Model
