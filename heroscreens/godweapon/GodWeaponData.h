#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/ConfigTable.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::GodWeapon::Model {

// A row of "config/godweapon": one level of one god weapon.
class GodWeaponData {
public:
    static constexpr const char* PATH = "config/godweapon";
    static constexpr const char* KEY = "ID";

    using Row = std::shared_ptr<const GodWeaponData>;
    using Rows = std::vector<Row>;

    static const Game::CSVBindings<GodWeaponData>& Bindings();

    // Builds the three indexes on first use; nothing when they exist.
    static void GenGodWeaponDataDic();
    // Drops the indexes (and the parsed table); the next lookup reads the table again.
    static void Clear();

    // Weapon id to its rows by level, in the order the weapons first appear in the table.
    static const tsl::ordered_map<uint32_t, Rows>& GetAllWeapons();
    // Site 0: every site's weapons in index order; another site: its weapon ids ascending. None for a site
    // without weapons.
    static std::shared_ptr<const std::vector<uint32_t>> GetWeaponIDsBySite(uint8_t site);
    // Level 0 and 1 share the first row; level L the L-th row; none above the last row or for an unknown
    // weapon.
    static Row GetWeaponDataByIdAndLevel(uint32_t weaponId, uint32_t level);
    static Row GetWeaponDataByIdAndMaxLevel(uint32_t weaponId);

    uint32_t dataId = 0;                             // ID
    uint32_t weaponID = 0;                           // weaponID
    uint8_t level = 0;                               // lv: only orders a weapon's rows
    uint32_t nameWordId = 0;                         // name
    std::string atlasName;                           // Drawings
    std::string iconName;                            // icon
    uint8_t quality = 0;                             // quality
    uint8_t site = 0;                                // site: the tab 1 to 4
    uint32_t descWordId = 0;                         // explain
    uint32_t basePropDescWordId = 0;                 // statusex: the attribute text at level 0
    std::vector<Game::GameResData> promoteBaseCost;  // materialnum
    std::vector<Game::GameResData> promoteItemCost;  // materialid
    Game::PropertyData pdBaseValue, pdAddValue;      // property
    Game::PropertyData pdBasePercent, pdAddPercent;  // property

private:
    // Row key to row: the parsed table.
    static Game::ConfigTable<GodWeaponData, uint32_t>& _dicData();
    // Built together on first use: weapon id to its rows by level, and site to its weapon ids.
    static thread_local std::optional<tsl::ordered_map<uint32_t, Rows>> _dicDataDetail;
    static thread_local std::optional<tsl::ordered_map<uint8_t, std::shared_ptr<std::vector<uint32_t>>>>
        _dicKeys;
    static bool CustomSortByLevel(const Row& a, const Row& b);
    static bool CustomSortByWeaponId(uint32_t a, uint32_t b);
};

}  // namespace Zel::GodWeapon::Model
