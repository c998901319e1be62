/*
 * Loads the score chest table and serves it grouped into level bands. The first GetDataDic call on
 * a thread builds the grouping from the raw table and keeps it; both lookups go through that call,
 * so no separate load step is needed. Clear drops the grouping together with the table, and the
 * next lookup builds it again.
 */
#include "guide/task/TaskScoreData.h"

#include <optional>

#include "engine/SafeSort.h"
#include "game/CSVUtil.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::Task::Model {

namespace {
Game::ConfigTable<TaskScoreData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<TaskScoreData, uint32_t> table(TaskScoreData::PATH,
                                                                         TaskScoreData::KEY);
    return table;
}
std::optional<TaskScoreData::Bands>& Grouped() {
    static thread_local std::optional<TaskScoreData::Bands> bands;
    return bands;
}
}  // namespace

const Game::CSVBindings<TaskScoreData>& TaskScoreData::Bindings() {
    using R = TaskScoreData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::scoreid},
        {"score", &R::score, "0"},
        {"maxlevel", &R::maxlevel, "0"},
        Game::CSVElementAttribute<R>(
            "reward", [](R& row, std::string_view cell) { row.rewardString(cell); }, ""),
    };
    return bindings;
}

void TaskScoreData::rewardString(std::string_view cell) {
    rewardList = Game::CSVUtil::ParseGameResData(cell);
}

const TaskScoreData::Bands& TaskScoreData::GetDataDic() {
    std::optional<Bands>& bands = Grouped();
    if (!bands) {
        Game::ConfigCacheRegistry::Register(&Grouped(), "config/taskscore bands", [] { Grouped().reset(); });
        bands.emplace();
        for (const auto& [id, row] : Table().All()) (*bands)[row->maxlevel].push_back(row);
        // The map's iterators expose the value as const through `second`, so the in-place sort has
        // to go through value().
        for (auto it = bands->begin(); it != bands->end(); ++it) Engine::SafeSort(it.value(), SortByScore);
    }
    return *bands;
}

const TaskScoreData::Band* TaskScoreData::GetData(uint32_t level) {
    const Bands& bands = GetDataDic();
    if (bands.empty())
        return nullptr;
    // The scan takes the first band that reaches the level, not the tightest one, so the result
    // relies on the table listing its bands by rising maxlevel. With bands 10, 20 and 30, level 15
    // gives band 20, and level 35 passes them all and gets band 30.
    for (const auto& [maxlevel, band] : bands)
        if (maxlevel >= level)
            return &band;
    return &bands.back().second;
}

std::shared_ptr<const TaskScoreData> TaskScoreData::GetTaskDataByLevelAndSource(uint32_t level,
                                                                                uint32_t number) {
    const Band* band = GetData(level);
    // Zero is refused before number - 1 could wrap around. In a band of four, number 4 reads index
    // 3 and number 5 gives null.
    if (!band || number == 0 || number > band->size())
        return nullptr;
    return (*band)[number - 1];
}

bool TaskScoreData::SortByScore(const std::shared_ptr<const TaskScoreData>& a,
                                const std::shared_ptr<const TaskScoreData>& b) {
    return a->score < b->score;
}

void TaskScoreData::Clear() {
    // Band pointers and references handed out earlier end here; rows held by shared pointer live
    // on.
    Grouped().reset();
    Table().Clear();
}

}  // namespace Zel::Task::Model
