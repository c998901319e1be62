#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

enum class EFateType : uint32_t { Null = 0, HeroFate = 1, EquipFateType = 2, EquipNewAwake = 3 };

// A row of "config/fate": a bond that grants its hero attributes when its partners (heroes or equipment) are
// present.
class FateData {
public:
    static constexpr const char* PATH = "config/fate";
    static constexpr const char* KEY = "FateID";

    static std::shared_ptr<const FateData> GetFateData(uint32_t id);
    static const Game::CSVBindings<FateData>& Bindings();

    uint32_t fateID = 0;                     // FateID
    EFateType fateType = EFateType::Null;    // FateType
    std::vector<uint32_t> fateHeroEquipArr;  // FateHeroEquip: partner hero ids or equipment config ids
    Game::PropertyData propertyFateAdd;      // FateproVal
    Game::PropertyData propertyFatePercent;  // FateproPer
    uint32_t desUIWordID = 0;                // DesUIWordID
};

}  // namespace Zel::Hero::Model
