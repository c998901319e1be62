/*
 * Loads the god weapon table and answers lookups by weapon, level and site. Two indexes are
 * derived from the parsed rows on the first lookup: weapon to rows, and site to weapon ids. Each
 * public lookup starts with GenGodWeaponDataDic, so no caller has to prepare them. The table and
 * indexes are thread_local, so each thread builds its own. Rows are shared pointers and outlive a
 * clear for whoever still holds them.
 */
#include "heroscreens/godweapon/GodWeaponData.h"

#include <algorithm>
#include <map>
#include <optional>

#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::GodWeapon::Model {

thread_local std::optional<tsl::ordered_map<uint32_t, GodWeaponData::Rows>> GodWeaponData::_dicDataDetail;
thread_local std::optional<tsl::ordered_map<uint8_t, std::shared_ptr<std::vector<uint32_t>>>>
    GodWeaponData::_dicKeys;

Game::ConfigTable<GodWeaponData, uint32_t>& GodWeaponData::_dicData() {
    // Created on the first call in each thread, which avoids depending on the order of static
    // initialisation.
    static thread_local Game::ConfigTable<GodWeaponData, uint32_t> table(PATH, KEY);
    return table;
}

bool GodWeaponData::CustomSortByLevel(const Row& a, const Row& b) {
    return a->level < b->level;
}

bool GodWeaponData::CustomSortByWeaponId(uint32_t a, uint32_t b) {
    return a < b;
}

const Game::CSVBindings<GodWeaponData>& GodWeaponData::Bindings() {
    using R = GodWeaponData;
    static const Game::CSVBindings<R> bindings = {
        {"ID", &R::dataId},
        {"weaponID", &R::weaponID},
        {"lv", &R::level, "0"},
        {"name", &R::nameWordId, "0"},
        {"Drawings", &R::atlasName, ""},
        {"icon", &R::iconName, ""},
        {"quality", &R::quality, "0"},
        {"site", &R::site, "0"},
        {"explain", &R::descWordId, "0"},
        {"statusex", &R::basePropDescWordId, "0"},
        {"materialnum", &R::promoteBaseCost, ""},
        {"materialid", &R::promoteItemCost, ""},
        {"property",
         [](R& row, std::string_view cell) {
             Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(cell, row.pdBaseValue, row.pdAddValue,
                                                                      row.pdBasePercent, row.pdAddPercent);
         },
         ""},
    };
    return bindings;
}

void GodWeaponData::GenGodWeaponDataDic() {
    // Only this index is tested, so both must be set and reset together; otherwise _dicKeys could
    // be read while empty.
    if (_dicDataDetail)
        return;
    // The indexes go with the table whenever the config caches are cleared.
    Game::ConfigCacheRegistry::Register(&_dicDataDetail, std::string(PATH) + " indexes", [] {
        _dicDataDetail.reset();
        _dicKeys.reset();
    });
    // Built in locals and moved in at the end, so the members never hold a half-built index.
    tsl::ordered_map<uint32_t, Rows> detail;
    tsl::ordered_map<uint8_t, std::shared_ptr<std::vector<uint32_t>>> keys;
    for (const auto& [key, row] : _dicData().All()) {
        detail[row->weaponID].push_back(row);
        auto& ids = keys[row->site];
        if (!ids)
            ids = std::make_shared<std::vector<uint32_t>>();
        // A weapon has a row per level, so its id comes up repeatedly: ten rows of weapon 7 in one
        // site give a single 7.
        if (std::find(ids->begin(), ids->end(), row->weaponID) == ids->end())
            ids->push_back(row->weaponID);
    }
    // The map's iterators give read-only access to the element; value() is the way to a mutable
    // one. The stable sort keeps rows of equal level in table order.
    for (auto it = detail.begin(); it != detail.end(); ++it)
        std::stable_sort(it.value().begin(), it.value().end(), CustomSortByLevel);
    for (auto& [site, ids] : keys) std::sort(ids->begin(), ids->end(), CustomSortByWeaponId);
    _dicDataDetail = std::move(detail);
    _dicKeys = std::move(keys);
}

void GodWeaponData::Clear() {
    _dicDataDetail.reset();
    _dicKeys.reset();
    _dicData().Clear();
}

// The reference is into the index, so it is valid only until the indexes are reset.
const tsl::ordered_map<uint32_t, GodWeaponData::Rows>& GodWeaponData::GetAllWeapons() {
    GenGodWeaponDataDic();
    return *_dicDataDetail;
}

std::shared_ptr<const std::vector<uint32_t>> GodWeaponData::GetWeaponIDsBySite(uint8_t site) {
    GenGodWeaponDataDic();
    if (site == 0) {
        auto all = std::make_shared<std::vector<uint32_t>>();
        // Sites follow one another as they first appear in the table, so the whole list need not
        // ascend: site 2 with 5 and 9, then site 1 with 3, gives 5, 9, 3. The vector is new on
        // each call.
        for (const auto& [s, ids] : *_dicKeys) all->insert(all->end(), ids->begin(), ids->end());
        return all;
    }
    auto it = _dicKeys->find(site);
    if (it == _dicKeys->end())
        return nullptr;
    return it->second;
}

GodWeaponData::Row GodWeaponData::GetWeaponDataByIdAndLevel(uint32_t weaponId, uint32_t level) {
    GenGodWeaponDataDic();
    auto it = _dicDataDetail->find(weaponId);
    if (it == _dicDataDetail->end() || it->second.empty())
        return nullptr;
    const Rows& rows = it->second;
    // Picks by position, not by the level field. With three rows, levels 0 and 1 give the first, 3
    // the third and 4 none; rows with levels 1 and 3 answer level 2 with the second.
    const size_t at = level == 0 ? 0 : level - 1;
    return at < rows.size() ? rows[at] : nullptr;
}

GodWeaponData::Row GodWeaponData::GetWeaponDataByIdAndMaxLevel(uint32_t weaponId) {
    GenGodWeaponDataDic();
    auto it = _dicDataDetail->find(weaponId);
    if (it == _dicDataDetail->end() || it->second.empty())
        return nullptr;
    // The rows are sorted ascending, so the last one has the highest level.
    return it->second.back();
}

}  // namespace Zel::GodWeapon::Model
