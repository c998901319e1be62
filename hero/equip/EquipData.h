#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

// A row of "config/equip": a piece of the older per-slot equipment.
class EquipData {
public:
    static constexpr const char* PATH = "config/equip";
    static constexpr const char* KEY = "EquipID";

    static std::shared_ptr<const EquipData> GetEquipData(uint32_t id);
    static const Game::CSVBindings<EquipData>& Bindings();

    uint32_t id = 0;                        // EquipID
    uint32_t equipNameWordsId = 0;          // NameUIWordsID
    uint32_t quality = 0;                   // Quality
    uint32_t needHeroLv = 0;                // NeedHeroLv
    std::string equipIcon;                  // EquipIcon
    std::string collectiveDrawings;         // CollectiveDrawings
    uint32_t upEquipID = 0;                 // UpEquipID: 0 for the last row
    Game::PropertyData propertyAddArr;      // TalentproVal
    Game::PropertyData propertyPrecentArr;  // TalentproPer
    // The cells' entries as written, zero values kept, in cell order.
    std::vector<std::pair<Game::EPropertyType, float>> addDic, precentDic;
    std::vector<Game::GameResData> equipUpResData;  // UpCost: entry 0 the currency, then items
    std::vector<Game::GameResData> allUpCost;       // AllUpCost
};

}  // namespace Zel::Hero::Model
