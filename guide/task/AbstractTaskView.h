#pragma once

#include <memory>

#include "engine/Component.h"
#include "guide/task/TaskInfo.h"

namespace Zel::Task::Model {

using TaskInfoPtr = std::shared_ptr<TaskInfo>;

// The content panel of one tab of the task window: shown and hidden with its tab, it keeps the window's
// current task.
class AbstractTaskView : public Engine::Component {
public:
    virtual const TaskInfoPtr& TaskInfo() const = 0;
    virtual void TaskInfo(TaskInfoPtr task) = 0;
};

// The panels of the main, everyday and achievement tabs; kept together, as each is only its field.
class TaskViewMainTask final : public AbstractTaskView {
    ZEL_COMPONENT(TaskViewMainTask)

public:
    const TaskInfoPtr& TaskInfo() const override { return _taskInfo; }
    void TaskInfo(TaskInfoPtr task) override { _taskInfo = std::move(task); }

private:
    TaskInfoPtr _taskInfo;
};

class TaskViewEveryday final : public AbstractTaskView {
    ZEL_COMPONENT(TaskViewEveryday)

public:
    const TaskInfoPtr& TaskInfo() const override { return _taskInfo; }
    void TaskInfo(TaskInfoPtr task) override { _taskInfo = std::move(task); }

private:
    TaskInfoPtr _taskInfo;
};

class TaskAchievement final : public AbstractTaskView {
    ZEL_COMPONENT(TaskAchievement)

public:
    const TaskInfoPtr& TaskInfo() const override { return _taskInfo; }
    void TaskInfo(TaskInfoPtr task) override { _taskInfo = std::move(task); }

private:
    TaskInfoPtr _taskInfo;
};

}  // namespace Zel::Task::Model
