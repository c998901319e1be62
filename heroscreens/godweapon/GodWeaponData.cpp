#include "heroscreens/godweapon/GodWeaponData.h"

#include <algorithm>
#include <map>
#include <optional>

#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::GodWeapon::Model {

namespace {

// Row key to row: the parsed table.
Game::ConfigTable<GodWeaponData, uint32_t>& _dicData() {
    static thread_local Game::ConfigTable<GodWeaponData, uint32_t> table(GodWeaponData::PATH,
                                                                         GodWeaponData::KEY);
    return table;
}

struct Indexes {
    tsl::ordered_map<uint32_t, GodWeaponData::Rows> _dicDataDetail;              // weapon id to its rows
    tsl::ordered_map<uint8_t, std::shared_ptr<std::vector<uint32_t>>> _dicKeys;  // site to weapon ids
};

bool CustomSortByLevel(const GodWeaponData::Row& a, const GodWeaponData::Row& b) {
    return a->level < b->level;
}

bool CustomSortByWeaponId(uint32_t a, uint32_t b) {
    return a < b;
}

std::optional<Indexes>& Index() {
    static thread_local std::optional<Indexes> index;
    return index;
}

const Indexes& Built() {
    GodWeaponData::GenGodWeaponDataDic();
    return *Index();
}

}  // namespace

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
    if (Index())
        return;
    // The indexes go with the table whenever the config caches are cleared.
    Game::ConfigCacheRegistry::Register(&Index(), std::string(PATH) + " indexes", [] { Index().reset(); });
    Indexes built;
    for (const auto& [key, row] : _dicData().All()) {
        built._dicDataDetail[row->weaponID].push_back(row);
        auto& ids = built._dicKeys[row->site];
        if (!ids)
            ids = std::make_shared<std::vector<uint32_t>>();
        if (std::find(ids->begin(), ids->end(), row->weaponID) == ids->end())
            ids->push_back(row->weaponID);
    }
    for (auto it = built._dicDataDetail.begin(); it != built._dicDataDetail.end(); ++it)
        std::stable_sort(it.value().begin(), it.value().end(), CustomSortByLevel);
    for (auto& [site, ids] : built._dicKeys) std::sort(ids->begin(), ids->end(), CustomSortByWeaponId);
    Index() = std::move(built);
}

void GodWeaponData::Clear() {
    Index().reset();
    _dicData().Clear();
}

const tsl::ordered_map<uint32_t, GodWeaponData::Rows>& GodWeaponData::GetAllWeapons() {
    return Built()._dicDataDetail;
}

std::shared_ptr<const std::vector<uint32_t>> GodWeaponData::GetWeaponIDsBySite(uint8_t site) {
    const Indexes& index = Built();
    if (site == 0) {
        auto all = std::make_shared<std::vector<uint32_t>>();
        for (const auto& [s, ids] : index._dicKeys) all->insert(all->end(), ids->begin(), ids->end());
        return all;
    }
    auto it = index._dicKeys.find(site);
    if (it == index._dicKeys.end())
        return nullptr;
    return it->second;
}

GodWeaponData::Row GodWeaponData::GetWeaponDataByIdAndLevel(uint32_t weaponId, uint32_t level) {
    const Indexes& index = Built();
    auto it = index._dicDataDetail.find(weaponId);
    if (it == index._dicDataDetail.end() || it->second.empty())
        return nullptr;
    const Rows& rows = it->second;
    const size_t at = level == 0 ? 0 : level - 1;
    return at < rows.size() ? rows[at] : nullptr;
}

GodWeaponData::Row GodWeaponData::GetWeaponDataByIdAndMaxLevel(uint32_t weaponId) {
    const Indexes& index = Built();
    auto it = index._dicDataDetail.find(weaponId);
    if (it == index._dicDataDetail.end() || it->second.empty())
        return nullptr;
    return it->second.back();
}

}  // namespace Zel::GodWeapon::Model
