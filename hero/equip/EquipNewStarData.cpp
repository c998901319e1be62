/*
 * Reads the star table and finds a row either by its own id or by star group and level. Bindings
 * ties the columns to the members, and both lookups go through the one table that StarTable holds
 * for each thread.
 */
#include "hero/equip/EquipNewStarData.h"

#include "game/ConfigTable.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<EquipNewStarData, uint32_t>& StarTable() {
    static thread_local Game::ConfigTable<EquipNewStarData, uint32_t> table(EquipNewStarData::PATH,
                                                                            EquipNewStarData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<EquipNewStarData>& EquipNewStarData::Bindings() {
    using R = EquipNewStarData;
    // The single Starproperty column feeds four property sets: base and added values, and base and
    // added percents.
    static const Game::CSVBindings<R> bindings = {
        {"Indexid", &R::id},
        {"Rstarid", &R::rstarid, "0"},
        {"Equipstar", &R::equipstar, "0"},
        {"Atlas", &R::atlasName, ""},
        {"Icon", &R::equipIcon, ""},
        HeroTableCells::Bonus<R>("Starproperty", &R::starBaseValue, &R::starAddValue, &R::starBasePercent,
                                 &R::starAddPercent),
        {"rstarcost", &R::_starCostArr, ""},
    };
    return bindings;
}

// Walks the rows, as the table is keyed by id alone; the overload taking an id is a direct lookup.
std::shared_ptr<const EquipNewStarData> EquipNewStarData::GetEquipNewStarData(uint32_t group, uint32_t star) {
    for (const auto& [id, row] : StarTable().All())
        if (row->rstarid == group && row->equipstar == star)
            return row;
    return nullptr;
}

std::shared_ptr<const EquipNewStarData> EquipNewStarData::GetEquipNewStarData(uint32_t id) {
    return StarTable().Get(id);
}

}  // namespace Zel::Hero::Model
