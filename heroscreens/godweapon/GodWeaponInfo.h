#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/GameResData.h"
#include "game/PropertyData.h"
#include "heroscreens/godweapon/GodWeaponData.h"

namespace Zel::GodWeapon::Model {

// The state of one god weapon: its level (0 = not raised) and what the row of that level shows and costs.
class GodWeaponInfo {
public:
    GodWeaponInfo(uint32_t weaponId, uint8_t level);

    // Stores the level and copies the row of that level; beyond the last row the last row's display values
    // and no costs. A cost cell without entries keeps the previous cost.
    void UpdateLevel(uint8_t level);

    uint32_t WeaponId() const { return weaponId; }
    uint8_t Level() const { return level; }
    const std::string& AtlasName() const { return atlasName; }
    const std::string& IconName() const { return iconName; }
    uint8_t Quality() const { return quality; }
    uint8_t Site() const { return site; }
    const Game::PropertyData& PropBaseValue() const { return pdBaseValue; }
    const Game::PropertyData& PropBasePercent() const { return pdBasePercent; }
    const std::optional<Game::GameResData>& PromoteItemCost() const { return promoteItemCost; }
    const std::optional<Game::GameResData>& PromoteBaseCost() const { return promoteBaseCost; }
    const std::optional<std::string>& BasePropDesc() const { return basePropDesc; }
    std::string ItemName() const;
    std::string ItemDesc() const;
    // Whether the config knows the weapon at all.
    bool HasRow() const { return m_hasRow; }

    GodWeaponData::Row GetNextLevelData() const;
    bool HasReachedMaxLevel() const { return GetNextLevelData() == nullptr; }

private:
    uint32_t weaponId = 0;
    uint8_t level = 0;
    std::string atlasName;
    std::string iconName;
    uint32_t nameId = 0;
    uint8_t quality = 0;
    uint32_t descId = 0;
    uint8_t site = 0;
    Game::PropertyData pdBaseValue;
    Game::PropertyData pdBasePercent;
    std::optional<Game::GameResData> promoteItemCost;
    std::optional<Game::GameResData> promoteBaseCost;
    std::optional<std::string> basePropDesc;
    bool m_hasRow = false;
};

}  // namespace Zel::GodWeapon::Model
