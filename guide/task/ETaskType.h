#pragma once

#include <cstdint>

namespace Zel::Task::Model {

// The kind of a task (the TaskType column).
enum class ETaskType : uint32_t {
    ETaskType_None = 0,
    ETaskType_MainTask = 1,
    ETaskType_EverydayTask = 2,
    ETaskType_Achievement = 5,
    ETaskType_SubTask = 6,
    ETaskType_Medal = 7,
    ETaskType_PlayerTitle = 8,
    ETaskType_Nine = 9,
};

// Where a task belongs (the Show column): this model or another feature's list.
enum class ETaskShow : uint32_t {
    Task = 1,
    ExploitReward = 2,
    ServerWar = 3,
    Treasure = 4,
    Medal = 5,
};

}  // namespace Zel::Task::Model
