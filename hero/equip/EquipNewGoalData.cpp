/*
 * Loads the "config/equipgoal" rows and serves them by id or grouped by kind. The id lookup goes
 * straight to the table, while the grouped lists are built from it on the first request and kept
 * per thread until the config caches are cleared.
 */
#include "hero/equip/EquipNewGoalData.h"

#include <map>

#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<EquipNewGoalData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<EquipNewGoalData, uint32_t> table(EquipNewGoalData::PATH,
                                                                            EquipNewGoalData::KEY);
    return table;
}

// The rows by kind; a registered cache of its own, cleared with the table.
struct ByType {
    bool filled = false;
    std::map<EEquipNewGoalType, std::vector<std::shared_ptr<const EquipNewGoalData>>> lists;
};
thread_local ByType t_byType;
}  // namespace

const Game::CSVBindings<EquipNewGoalData>& EquipNewGoalData::Bindings() {
    using R = EquipNewGoalData;
    static const Game::CSVBindings<R> bindings = {
        {"GoalID", &R::goalID},
        {"GoalType", &R::goalType, "0"},
        {"GoalLevel", &R::goalLevel, "0"},
        {"GoalVal", &R::goalVal, "0"},
        HeroTableCells::Property<R>("GoalproVal", &R::goalPropertyAdd),
        HeroTableCells::Property<R>("GoalproPer", &R::goalPropertyPercent),
    };
    return bindings;
}

const std::vector<std::shared_ptr<const EquipNewGoalData>>& EquipNewGoalData::GetGoalDataList(
    EEquipNewGoalType type) {
    // Gives kinds without rows something lasting to refer to, since the method returns a
    // reference.
    static const std::vector<std::shared_ptr<const EquipNewGoalData>> none;
    if (!t_byType.filled) {
        // The callback empties the lists and resets filled together, so the next request regroups
        // fresh rows instead of appending to old ones.
        Game::ConfigCacheRegistry::Register(&t_byType, std::string(PATH) + " by type", [] {
            t_byType.lists.clear();
            t_byType.filled = false;
        });
        // Rows are appended in the table's own order, so each list keeps it.
        for (const auto& [id, row] : Table().All()) t_byType.lists[row->goalType].push_back(row);
        t_byType.filled = true;
    }
    // Uses find, as operator[] would add an empty list for every unknown kind asked for.
    auto it = t_byType.lists.find(type);
    return it == t_byType.lists.end() ? none : it->second;
}

std::shared_ptr<const EquipNewGoalData> EquipNewGoalData::GetEquipNewGoalDataDicByID(uint32_t id) {
    return Table().Get(id);
}

}  // namespace Zel::Hero::Model
