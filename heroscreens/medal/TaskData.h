#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Medal::Model {

// A row of the task table as far as the medal tasks read it ("Show" 5 marks a medal task).
class TaskData {
public:
    static constexpr const char* PATH = "config/task";
    static constexpr const char* KEY = "TaskID";
    static constexpr uint32_t SHOW_MEDAL = 5;

    static std::shared_ptr<const TaskData> GetTaskData(uint32_t id);
    static const Game::CSVBindings<TaskData>& Bindings();
    // Whether the task id has a row that marks a medal task.
    static bool IsMedalTask(uint32_t id);

    uint32_t id = 0;                            // TaskID
    uint32_t nameUIWordsID = 0;                 // NameUIWordsID
    std::string taskIcon;                       // TaskIcon
    std::string collectiveDrawings;             // CollectiveDrawings
    uint64_t targetVal2 = 0;                    // TargetVal2: the target count
    uint32_t functionId = 0;                    // FunctionId: where an unfinished task leads
    uint32_t functionTargetVal = 0;             // FunctionTargetVal
    uint32_t targetUIWordsID = 0;               // TargetUIWordsID: progress text, 0 for the numbers
    uint32_t show = 0;                          // Show
    uint32_t achievementVal = 0;                // AchievementVal
    std::vector<Game::GameResData> taskReward;  // TaskReward
};

}  // namespace Zel::Medal::Model
