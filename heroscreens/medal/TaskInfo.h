#pragma once

#include <cstdint>
#include <memory>

#include "heroscreens/medal/TaskData.h"

namespace Zel::Protocol {
class ClientQuest;
}

namespace Zel::Medal::Model {

// One task as the server reports it, with its row.
struct TaskInfo {
    explicit TaskInfo(uint32_t id) : uiId(id), data(TaskData::GetTaskData(id)) {}

    // A task of a server record: none when the task has no row.
    static std::shared_ptr<TaskInfo> FromQuest(const Protocol::ClientQuest& quest);

    uint32_t uiId = 0;
    std::shared_ptr<const TaskData> data;
    bool isShow = false;
    uint64_t curCount = 0;
    bool isComplete = false;
    bool isGet = false;
    uint32_t finishTime = 0;
};

}  // namespace Zel::Medal::Model
