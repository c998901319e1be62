#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

// A row of "config/fashion": a hero costume, its worn bonus ("Content") and its collection bonus ("Collect"),
// each base + add x fashion level.
class FashionData {
public:
    static constexpr const char* PATH = "config/fashion";
    static constexpr const char* KEY = "FashionID";

    static std::shared_ptr<const FashionData> GetFashionData(uint32_t id);
    static const Game::CSVBindings<FashionData>& Bindings();

    uint32_t id = 0;                                                                              // FashionID
    uint32_t itemID = 0;                                                                          // ItemID
    Game::PropertyData contentBaseValue, contentAddValue, contentBasePercent, contentAddPercent;  // Content
    Game::PropertyData collectBaseValue, collectAddValue, collectBasePercent, collectAddPercent;  // Collect
    uint32_t strengCostItemID = 0;        // StrengCostItem
    std::vector<uint32_t> strengCostNum;  // StrengCostNum: one amount per level
};

}  // namespace Zel::Hero::Model
