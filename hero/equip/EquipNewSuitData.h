#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

// A row of "config/equipsuit": a set of pieces and its bonuses for 2, 4 and 6 worn pieces (indices 0, 1, 2).
class EquipNewSuitData {
public:
    static constexpr const char* PATH = "config/equipsuit";
    static constexpr const char* KEY = "EquipSuitID";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const EquipNewSuitData>>&
    GetEquipNewSuitDataDic();
    static std::shared_ptr<const EquipNewSuitData> GetEquipNewSuitDataDic(uint32_t suitId);
    static const Game::CSVBindings<EquipNewSuitData>& Bindings();

    uint32_t suitID = 0;            // EquipSuitID
    uint32_t suitName = 0;          // SuitName (word id)
    uint32_t quality = 0;           // Suit
    std::vector<uint32_t> suitArr;  // SuitEquipID
    // The bonuses of each suit step, read only once the table is loaded.
    const std::vector<Game::PropertyData>& suitAddPropertyData() const { return _suitAddPropertyData; }
    const std::vector<Game::PropertyData>& suitPercentPropertyData() const {
        return _suitPercentPropertyData;
    }

private:
    std::vector<Game::PropertyData> _suitAddPropertyData;      // SuitproVal, groups by "|"
    std::vector<Game::PropertyData> _suitPercentPropertyData;  // SuitproPer, groups by "|"
};

}  // namespace Zel::Hero::Model
