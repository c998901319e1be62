/*
 * Keeps the achievement rows in one config table and turns the bonus cell of each into two
 * property sums. Bindings ties the columns to the fields and sends the bonus column through
 * ParseProperty; lookup, count and Clear all work on that same table.
 */
#include "modes/ghost/GhostChengJiuData.h"

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::Ghost::Model {

namespace {
Game::ConfigTable<GhostChengJiuData, uint32_t>& Table() {
    // Created at a thread's first call. Each thread has its own table, so Clear empties only the
    // caller's.
    static thread_local Game::ConfigTable<GhostChengJiuData, uint32_t> table(GhostChengJiuData::PATH,
                                                                             GhostChengJiuData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<GhostChengJiuData>& GhostChengJiuData::Bindings() {
    using R = GhostChengJiuData;
    static const Game::CSVBindings<R> bindings = {
        {"Id", &R::id},
        {"zhentuzhi", &R::zhenTuZhi},
        {"shuxing", [](R& row, std::string_view cell) { row.ParseProperty(cell); }},
    };
    return bindings;
}

void GhostChengJiuData::ParseProperty(std::string_view cell) {
    // Starting from empty sets keeps a second parse from adding to the first.
    chengJiuAddProperty = Game::PropertyData();
    chengJiuPercentProperty = Game::PropertyData();
    for (std::string_view group : Game::CSVCells::Split(cell, "|")) {
        Game::PropertyData base, grow, basePercent, growPercent;
        Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(group, base, grow, basePercent, growPercent);
        // Groups with base values 10 and 20 give 30; the two growth parts are parsed but not kept.
        chengJiuAddProperty += base;
        chengJiuPercentProperty += basePercent;
    }
}

GhostChengJiuData::Ptr GhostChengJiuData::GetGhostZhentuData(uint32_t id) {
    return Table().Get(id);
}

const GhostChengJiuData::Dic& GhostChengJiuData::GetGhostChengJiuDataDic() {
    return Table().All();
}

uint32_t GhostChengJiuData::GetChapterCount() {
    return static_cast<uint32_t>(Table().All().size());
}

void GhostChengJiuData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Ghost::Model
