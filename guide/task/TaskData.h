#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"
#include "guide/task/ETaskTarget.h"
#include "guide/task/ETaskType.h"

namespace Zel::Task::Model {

// A row of "config/task": one task, what it counts, where its button leads, its cost to finish at once and
// its rewards. The table is read on first use and kept until Clear.
class TaskData {
public:
    static constexpr const char* PATH = "config/task";
    static constexpr const char* KEY = "TaskID";

    using Map = tsl::ordered_map<uint32_t, std::shared_ptr<const TaskData>>;
    static const Map& GetTaskDataDic();
    static std::shared_ptr<const TaskData> GetTaskData(uint32_t id);
    // The rows of one target kind, in table order.
    static std::vector<std::shared_ptr<const TaskData>> GetTaskListByETaskTarget(ETaskTarget target);
    static void Clear();
    static const Game::CSVBindings<TaskData>& Bindings();

    // The "TaskReward" and "FinishCost" cells go in through these; they keep no text, so reading one
    // gives the empty string.
    void taskRewardString(std::string_view cell);
    std::string taskRewardString() const { return {}; }
    void FinishCostStr(std::string_view cell);
    std::string FinishCostStr() const { return {}; }

    uint32_t id = 0;               // TaskID
    uint32_t taskNameWordsID = 0;  // NameUIWordsID
    uint32_t taskDesWordsID = 0;   // DesUIWordsID: the description template
    std::string iconName;          // TaskIcon
    std::string iconAtlas;         // CollectiveDrawings; empty for stage tasks that take the stage's icon
    ETaskType taskType = ETaskType::ETaskType_None;
    uint32_t restrictTimes = 0;  // EverydayCount
    uint32_t vipLV = 0;          // VipLv
    uint32_t preTaskId = 0;      // PreTaskID
    ETaskTarget taskTarget = ETaskTarget::ETaskTarget_FinishNormalStage;
    uint32_t targetVal1 = 0;  // TargetVal1: a stage, item, equipment, quality, shop, resource or channel
    uint64_t targetVal2 = 0;  // TargetVal2: the amount to reach (the level for a level task)
    uint32_t openTime = 0;
    uint32_t closeTime = 0;
    uint32_t functionId = 0;         // where the button of an unfinished task leads
    uint32_t functionTargetVal = 0;  // the argument given to it
    uint32_t targetWordsID = 0;      // TargetUIWordsID: shown for the progress; 0 shows the figures
    std::optional<Game::GameResData> FinishCostRes;  // FinishCost: the first triple, none for an empty cell
    uint32_t show = 0;                               // Show: whose list the task joins
    uint32_t taskQuality = 1;                        // taskrate: the frame and background quality
    uint32_t order = 0;
    int32_t achievementVal = 0;
    std::vector<Game::GameResData> taskReward;  // TaskReward
};

}  // namespace Zel::Task::Model
