#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "guide/task/TaskInfo.h"

namespace Zel::Task::Model {

// The player's tasks, by task id, as the login bundle, the day change and the task notices leave them; the
// four badges of finished, unclaimed tasks; the shortcut's main task and the daily score chests. Other
// features' tasks never enter it. A singleton component of the start scene.
class TaskProxy final : public Engine::Component {
    ZEL_COMPONENT(TaskProxy)

public:
    using Entry = std::shared_ptr<TaskInfo>;
    using Dict = tsl::ordered_map<uint32_t, Entry>;
    using InitedTaskHandler = Engine::Event<const std::vector<Entry>&>;
    using AddTaskHandler = Engine::Event<const Entry&>;
    using RemoveTaskHandler = Engine::Event<uint32_t>;
    using SetCountHandler = Engine::Event<uint32_t, uint64_t, uint64_t>;
    // The task id and the record the update came with (not the held entry).
    using UpDataTaskHandler = Engine::Event<uint32_t, const TaskInfo&>;
    using OpenFinishMainTaskTagHandler = Engine::Event<>;
    using CloseFinishMainTaskTagHandler = Engine::Event<>;
    using OpenFinishEverydayTaskTagHandler = Engine::Event<>;
    using CloseFinishEverydayTaskTagHandler = Engine::Event<>;
    using OpenFinishTaskTagHandler = Engine::Event<>;
    using CloseFinishTaskTagHandler = Engine::Event<>;

    static constexpr uint32_t CHEST_BADGE_COUNT = 4;
    static constexpr const char* SdkModule = "Default";
    static constexpr const char* SdkAction = "ReportQuilloPlayEvent";
    static constexpr const char* SdkFormat = "EventId=EVENT_NAME_MISSION|Type={0}|Status={1}|MissionID={2}";

    static thread_local TaskProxy* instance;
    static TaskProxy* Instance() { return instance; }

    void InitTaskes(const std::vector<Entry>& tasks);
    bool AddTask(const Entry& task);
    bool RemoveTask(uint32_t id);
    Entry GetTask(uint32_t id) const;
    const Dict& GetTaskDict() const { return _taskDic; }
    // Re-evaluates the badges, then copies the held entries in dictionary order.
    std::vector<Entry> GetTaskList();
    bool UpDataTask(uint32_t id, const TaskInfo& source);
    bool SetCount(uint32_t id, uint64_t count);

    void GetIsFinishMainTask();
    void GetIsFinishEveryDayTask();
    void GetIsFinishAchievementTask();
    void GetIsFinishTask();
    void EvaluateBadges();

    bool MainTaskHasFinish() const;
    bool EveryDayTaskHasFinish() const;
    // The every-day tag: a finished every-day task, or, with the every-day function open, a score chest to
    // take.
    bool EveryDayTaskTagShown() const;
    bool AchievementTaskHasFinish() const;
    // At most one task: the first main task (kind 1) in the task order.
    std::vector<Entry> GetShortCutTasks();
    Entry GetMainTask();
    // One of chests 1 to 4 of the level's band is reached and not claimed.
    bool IsTaskRewardCanGet() const;
    // The claimed state of a chest: the `got` of the task-score prize record whose value is the number.
    int32_t GetState(uint32_t chest) const;
    // Drops every everyday task.
    void ClearDic();
    void DailyResetTaskes(const std::vector<Entry>& tasks);

    // The platform's mission report for a task (type, status, id).
    static void ReportMission(uint32_t type, uint32_t status, uint32_t id);

    InitedTaskHandler initedTaskHandler;
    AddTaskHandler addTaskHandler;
    RemoveTaskHandler removeTaskHandler;
    SetCountHandler setCountHandler;
    UpDataTaskHandler upDataTaskHandler;
    OpenFinishMainTaskTagHandler openFinishMainTaskTagHandler;
    CloseFinishMainTaskTagHandler closeFinishMainTaskTagHandler;
    OpenFinishEverydayTaskTagHandler openFinishEverydayTaskTagHandler;
    CloseFinishEverydayTaskTagHandler closeFinishEverydayTaskTagHandler;
    Engine::Event<> openFinishAchievementTaskTagHandler;
    Engine::Event<> closeFinishAchievementTaskTagHandler;
    OpenFinishTaskTagHandler openFinishTaskTagHandler;
    CloseFinishTaskTagHandler closeFinishTaskTagHandler;
    Engine::Event<> refreshShortCutTaskHandler;
    Engine::Event<> DailyRefreshHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Shown, complete and not claimed: the common test of every badge.
    static bool Waiting(const TaskInfo& task);
    bool AnyWaiting(const std::function<bool(const TaskInfo&)>& kindTest) const;
    static bool FunctionOpen(uint32_t function);

    Dict _taskDic;
};

}  // namespace Zel::Task::Model
