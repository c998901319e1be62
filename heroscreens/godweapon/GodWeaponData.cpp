#include "heroscreens/godweapon/GodWeaponData.h"

#include <algorithm>
#include <map>
#include <optional>

#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::GodWeapon::Model {

namespace {

Game::ConfigTable<GodWeaponData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<GodWeaponData, uint32_t> table(GodWeaponData::PATH,
                                                                         GodWeaponData::KEY);
    return table;
}

struct Indexes {
    tsl::ordered_map<uint32_t, GodWeaponData::Rows> detail;                  // _dicDataDetail
    tsl::ordered_map<uint8_t, std::shared_ptr<std::vector<uint32_t>>> keys;  // _dicKeys
};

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
    for (const auto& [key, row] : Table().All()) {
        built.detail[row->weaponID].push_back(row);
        auto& ids = built.keys[row->site];
        if (!ids)
            ids = std::make_shared<std::vector<uint32_t>>();
        if (std::find(ids->begin(), ids->end(), row->weaponID) == ids->end())
            ids->push_back(row->weaponID);
    }
    for (auto it = built.detail.begin(); it != built.detail.end(); ++it)
        std::stable_sort(it.value().begin(), it.value().end(),
                         [](const Row& a, const Row& b) { return a->level < b->level; });
    for (auto& [site, ids] : built.keys) std::sort(ids->begin(), ids->end());
    Index() = std::move(built);
}

void GodWeaponData::Clear() {
    Index().reset();
    Table().Clear();
}

const tsl::ordered_map<uint32_t, GodWeaponData::Rows>& GodWeaponData::GetAllWeapons() {
    return Built().detail;
}

std::shared_ptr<const std::vector<uint32_t>> GodWeaponData::GetWeaponIDsBySite(uint8_t site) {
    const Indexes& index = Built();
    if (site == 0) {
        auto all = std::make_shared<std::vector<uint32_t>>();
        for (const auto& [s, ids] : index.keys) all->insert(all->end(), ids->begin(), ids->end());
        return all;
    }
    auto it = index.keys.find(site);
    if (it == index.keys.end())
        return nullptr;
    return it->second;
}

GodWeaponData::Row GodWeaponData::GetWeaponDataByIdAndLevel(uint32_t weaponId, uint32_t level) {
    const Indexes& index = Built();
    auto it = index.detail.find(weaponId);
    if (it == index.detail.end() || it->second.empty())
        return nullptr;
    const Rows& rows = it->second;
    const size_t at = level == 0 ? 0 : level - 1;
    return at < rows.size() ? rows[at] : nullptr;
}

GodWeaponData::Row GodWeaponData::GetWeaponDataByIdAndMaxLevel(uint32_t weaponId) {
    const Indexes& index = Built();
    auto it = index.detail.find(weaponId);
    if (it == index.detail.end() || it->second.empty())
        return nullptr;
    return it->second.back();
}

}  // namespace Zel::GodWeapon::Model
