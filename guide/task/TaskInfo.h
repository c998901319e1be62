#pragma once

#include <cstdint>
#include <memory>

#include "guide/task/TaskData.h"

namespace Zel::Protocol {
class ClientQuest;
}

namespace Zel::Task::Model {

// One held task: its row and the state the server reports.
struct TaskInfo {
    explicit TaskInfo(uint32_t id) : data(TaskData::GetTaskData(id)), uiId(id) {}

    // The filling rule shared by every task list: complete is not 0; isShow 0 hides, 1 shows, any other value
    // keeps the flag; the count as given; isGet only when it is 1. The finish time is copied when asked.
    void Fill(const Protocol::ClientQuest& quest, bool withFinishTime);

    ETaskType Kind() const { return data ? data->taskType : ETaskType::ETaskType_None; }

    std::shared_ptr<const TaskData> data;  // null when the id has no row
    uint32_t uiId = 0;
    bool isShow = false;
    uint64_t curCount = 0;
    bool isComplete = false;
    bool isGet = false;
    int64_t finishTime = 0;
};

}  // namespace Zel::Task::Model
