/*
 * Loads the task table and hands out its rows by id, by target kind or all together. Bindings
 * pairs each column with the field or setter that takes its cell, and every lookup goes through
 * the one table behind Table().
 */
#include "guide/task/TaskData.h"

#include "game/CSVUtil.h"
#include "game/ConfigTable.h"

namespace Zel::Task::Model {

namespace {
Game::ConfigTable<TaskData, uint32_t>& Table() {
    // Each thread that asks gets a table of its own, so Clear empties only that of the calling
    // thread.
    static thread_local Game::ConfigTable<TaskData, uint32_t> table(TaskData::PATH, TaskData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<TaskData>& TaskData::Bindings() {
    using R = TaskData;
    using Attr = Game::CSVElementAttribute<R>;
    // TaskID is the only column without a default text. The two reward-format columns go through
    // setters because their cells must be parsed first.
    static const Game::CSVBindings<R> bindings = {
        {"TaskID", &R::id},
        {"NameUIWordsID", &R::taskNameWordsID, "0"},
        {"DesUIWordsID", &R::taskDesWordsID, "0"},
        {"TaskIcon", &R::iconName, ""},
        {"CollectiveDrawings", &R::iconAtlas, ""},
        {"TaskType", &R::taskType, "0"},
        {"EverydayCount", &R::restrictTimes, "0"},
        {"VipLv", &R::vipLV, "0"},
        {"PreTaskID", &R::preTaskId, "0"},
        {"TaskTarget", &R::taskTarget, "0"},
        {"TargetVal1", &R::targetVal1, "0"},
        {"TargetVal2", &R::targetVal2, "0"},
        {"OpenTime", &R::openTime, "0"},
        {"CloseTime", &R::closeTime, "0"},
        {"FunctionId", &R::functionId, "0"},
        {"FunctionTargetVal", &R::functionTargetVal, "0"},
        {"TargetUIWordsID", &R::targetWordsID, "0"},
        Attr(
            "FinishCost", [](R& row, std::string_view cell) { row.FinishCostStr(cell); }, ""),
        {"Show", &R::show, "0"},
        {"taskrate", &R::taskQuality, "1"},
        {"order", &R::order, "0"},
        {"AchievementVal", &R::achievementVal, "0"},
        Attr(
            "TaskReward", [](R& row, std::string_view cell) { row.taskRewardString(cell); }, ""),
    };
    return bindings;
}

void TaskData::taskRewardString(std::string_view cell) {
    taskReward = Game::CSVUtil::ParseGameResData(cell);
}

void TaskData::FinishCostStr(std::string_view cell) {
    // The cell has the same format as TaskReward, but only its first entry is kept: a cell with
    // two costs yields the first.
    std::vector<Game::GameResData> costs = Game::CSVUtil::ParseGameResData(cell);
    if (costs.empty())
        FinishCostRes.reset();
    else
        FinishCostRes = costs.front();
}

const TaskData::Map& TaskData::GetTaskDataDic() {
    return Table().All();
}

std::shared_ptr<const TaskData> TaskData::GetTaskData(uint32_t id) {
    return Table().Get(id);
}

std::vector<std::shared_ptr<const TaskData>> TaskData::GetTaskListByETaskTarget(ETaskTarget target) {
    std::vector<std::shared_ptr<const TaskData>> rows;
    // Walks the whole table on each call.
    for (const auto& [id, row] : GetTaskDataDic())
        if (row->taskTarget == target)
            rows.push_back(row);
    return rows;
}

void TaskData::Clear() {
    // Rows are shared pointers, so a TaskInfo that holds one keeps its old row after this.
    Table().Clear();
}

}  // namespace Zel::Task::Model
