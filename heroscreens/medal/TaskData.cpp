/*
 * Reads task rows from a configuration table by id and tells medal tasks apart by their Show
 * value.
 */
#include "heroscreens/medal/TaskData.h"

#include "game/ConfigTable.h"

namespace Zel::Medal::Model {

namespace {
// Being thread_local, the table exists once per thread and is built on that thread's first call.
Game::ConfigTable<TaskData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<TaskData, uint32_t> table(TaskData::PATH, TaskData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<TaskData>& TaskData::Bindings() {
    using R = TaskData;
    static const Game::CSVBindings<R> bindings = {
        {"TaskID", &R::id},
        {"NameUIWordsID", &R::nameUIWordsID, "0"},
        {"TaskIcon", &R::taskIcon, ""},
        {"CollectiveDrawings", &R::collectiveDrawings, ""},
        {"TargetVal2", &R::targetVal2, "0"},
        {"FunctionId", &R::functionId, "0"},
        {"FunctionTargetVal", &R::functionTargetVal, "0"},
        {"TargetUIWordsID", &R::targetUIWordsID, "0"},
        {"Show", &R::show, "0"},
        {"AchievementVal", &R::achievementVal, "0"},
        {"TaskReward", &R::taskReward, ""},
    };
    return bindings;
}

std::shared_ptr<const TaskData> TaskData::GetTaskData(uint32_t id) {
    return Table().Get(id);
}

// An id without a row gives false instead of a null access. A row with Show 5 gives true, one with
// Show 0 gives false.
bool TaskData::IsMedalTask(uint32_t id) {
    auto row = GetTaskData(id);
    return row && row->show == SHOW_MEDAL;
}

}  // namespace Zel::Medal::Model
