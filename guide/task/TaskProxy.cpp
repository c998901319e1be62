/*
 * Holds the player's tasks by id, tells listeners about changes and works out which badges are
 * lit. InitTaskes, RemoveTask and a successful UpDataTask end in EvaluateBadges, while AddTask,
 * SetCount and ClearDic leave that to their callers. Badge states are not stored: each evaluation
 * derives them from the tasks, the score chests and the functions that are open.
 */
#include "guide/task/TaskProxy.h"

#include "engine/SafeSort.h"
#include "framework/lang/Format.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/EPrizeType.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "guide/task/TaskScoreData.h"
#include "guide/task/TaskUtil.h"
#include "platform/SdkBase.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Task::Model {

using Game::FunctionType;
using GameBase::MDebug;
namespace R = UI::Reminder;

thread_local TaskProxy* TaskProxy::instance = nullptr;

void TaskProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "TaskProxy must be singleton");
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    // The providers read the static instance when called instead of capturing this, so they answer
    // false once the slot is empty.
    feed.Provide(R::TaskProxy::MainTaskHasFinish, [] { return instance && instance->MainTaskHasFinish(); });
    // The main screen's every-day dot follows the tag, which a score chest to take lights as well.
    feed.Provide(R::TaskProxy::EveryDayTaskHasFinish,
                 [] { return instance && instance->EveryDayTaskTagShown(); });
    feed.Provide(R::TaskProxy::AchievementTaskHasFinish,
                 [] { return instance && instance->AchievementTaskHasFinish(); });
}

void TaskProxy::OnDestroy() {
    if (instance == this) {
        UI::ReminderFeed& feed = UI::ReminderFeed::Get();
        feed.Withdraw(R::TaskProxy::MainTaskHasFinish);
        feed.Withdraw(R::TaskProxy::EveryDayTaskHasFinish);
        feed.Withdraw(R::TaskProxy::AchievementTaskHasFinish);
    }
    Engine::ReleaseSingleton(instance, this);
}

void TaskProxy::ReportMission(uint32_t type, uint32_t status, uint32_t id) {
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->TraditionalCallSdk(SdkModule, SdkAction, Zel::Format(SdkFormat, type, status, id));
}

void TaskProxy::InitTaskes(const std::vector<Entry>& tasks) {
    for (const Entry& task : tasks) AddTask(task);
    initedTaskHandler.Invoke(tasks);
    EvaluateBadges();
}

bool TaskProxy::AddTask(const Entry& task) {
    if (!task)
        return true;
    // Only a warning: the task is still added. Without a row its Kind is None and Waiting is
    // false, so it lights no badge.
    if (!task->data)
        MDebug::LogWarning("task " + std::to_string(task->uiId) + " has no row in config/task");
    // A known id is removed first, so listeners hear a removal and then an addition, and the
    // badges are evaluated once in between without the task.
    if (_taskDic.contains(task->uiId))
        RemoveTask(task->uiId);
    _taskDic[task->uiId] = task;
    addTaskHandler.Invoke(task);
    if (!task->isComplete)
        ReportMission(1, 0, task->uiId);
    return true;
}

bool TaskProxy::RemoveTask(uint32_t id) {
    if (!_taskDic.erase(id))
        return false;
    removeTaskHandler.Invoke(id);
    EvaluateBadges();
    return true;
}

TaskProxy::Entry TaskProxy::GetTask(uint32_t id) const {
    auto it = _taskDic.find(id);
    return it == _taskDic.end() ? nullptr : it->second;
}

std::vector<TaskProxy::Entry> TaskProxy::GetTaskList() {
    // Reading the list also fires the badge handlers. A badge handler that called this,
    // GetShortCutTasks or GetMainTask would start another evaluation.
    EvaluateBadges();
    std::vector<Entry> list;
    list.reserve(_taskDic.size());
    for (const auto& [id, task] : _taskDic) list.push_back(task);
    return list;
}

bool TaskProxy::UpDataTask(uint32_t id, const TaskInfo& source) {
    auto it = _taskDic.find(id);
    if (it == _taskDic.end())
        return true;
    // The entry is changed in place, so everyone who shares the pointer sees the new state. isGet
    // and finishTime are not copied; whoever marks a claim sets isGet on the held task.
    Entry held = it->second;
    held->isComplete = source.isComplete;
    held->isShow = source.isShow;
    held->curCount = source.curCount;
    upDataTaskHandler.Invoke(id, source);
    EvaluateBadges();
    return true;
}

bool TaskProxy::SetCount(uint32_t id, uint64_t count) {
    auto it = _taskDic.find(id);
    if (it == _taskDic.end() || it->second->curCount == count)
        return false;
    const uint64_t old = it->second->curCount;
    // No badge evaluation is needed, because Waiting does not look at the count.
    it->second->curCount = count;
    setCountHandler.Invoke(id, old, count);
    return true;
}

bool TaskProxy::Waiting(const TaskInfo& task) {
    return task.data && task.isShow && task.isComplete && !task.isGet;
}

bool TaskProxy::FunctionOpen(uint32_t function) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(static_cast<FunctionType>(function), false);
}

bool TaskProxy::AnyWaiting(const std::function<bool(const TaskInfo&)>& kindTest) const {
    for (const auto& [id, task] : _taskDic)
        if (Waiting(*task) && kindTest(*task))
            return true;
    return false;
}

bool TaskProxy::MainTaskHasFinish() const {
    return AnyWaiting([](const TaskInfo& t) {
        return t.Kind() == ETaskType::ETaskType_MainTask || t.Kind() == ETaskType::ETaskType_SubTask;
    });
}

bool TaskProxy::EveryDayTaskHasFinish() const {
    // A closed function hides its badge even when tasks are waiting.
    if (!FunctionOpen(static_cast<uint32_t>(FunctionType::DailyTask)))
        return false;
    return AnyWaiting([](const TaskInfo& t) { return t.Kind() == ETaskType::ETaskType_EverydayTask; });
}

bool TaskProxy::AchievementTaskHasFinish() const {
    if (!FunctionOpen(static_cast<uint32_t>(FunctionType::Task_Achivement)))
        return false;
    return AnyWaiting([](const TaskInfo& t) { return t.Kind() == ETaskType::ETaskType_Achievement; });
}

void TaskProxy::GetIsFinishMainTask() {
    if (MainTaskHasFinish())
        openFinishMainTaskTagHandler.Invoke();
    else
        closeFinishMainTaskTagHandler.Invoke();
    UI::ReminderFeed::Get().Changed(R::TaskProxy::MainTaskHasFinish);
}

bool TaskProxy::EveryDayTaskTagShown() const {
    return EveryDayTaskHasFinish() ||
           (FunctionOpen(static_cast<uint32_t>(FunctionType::DailyTask)) && IsTaskRewardCanGet());
}

void TaskProxy::GetIsFinishEveryDayTask() {
    if (EveryDayTaskTagShown())
        openFinishEverydayTaskTagHandler.Invoke();
    else
        closeFinishEverydayTaskTagHandler.Invoke();
    UI::ReminderFeed::Get().Changed(R::TaskProxy::EveryDayTaskHasFinish);
}

void TaskProxy::GetIsFinishAchievementTask() {
    if (AchievementTaskHasFinish())
        openFinishAchievementTaskTagHandler.Invoke();
    else
        closeFinishAchievementTaskTagHandler.Invoke();
    UI::ReminderFeed::Get().Changed(R::TaskProxy::AchievementTaskHasFinish);
}

void TaskProxy::GetIsFinishTask() {
    const bool taskOpen = FunctionOpen(static_cast<uint32_t>(FunctionType::Task));
    // Main tasks count even while the Task function is closed; every other kind, player titles
    // included, counts only when it is open.
    const bool any = AnyWaiting(
        [taskOpen](const TaskInfo& t) { return t.Kind() == ETaskType::ETaskType_MainTask || taskOpen; });
    if (any || IsTaskRewardCanGet())
        openFinishTaskTagHandler.Invoke();
    else
        closeFinishTaskTagHandler.Invoke();
}

void TaskProxy::EvaluateBadges() {
    GetIsFinishMainTask();
    GetIsFinishEveryDayTask();
    GetIsFinishAchievementTask();
    GetIsFinishTask();
}

std::vector<TaskProxy::Entry> TaskProxy::GetShortCutTasks() {
    std::vector<Entry> list = GetTaskList();
    // A negative result puts a before b, so the first main task met after sorting is the one
    // returned. The list has one entry or none.
    Engine::SafeSort(
        list, [](const Entry& a, const Entry& b) { return TaskUtil::CompareTask(a.get(), b.get()) < 0; });
    for (const Entry& task : list)
        if (task->Kind() == ETaskType::ETaskType_MainTask)
            return {task};
    return {};
}

TaskProxy::Entry TaskProxy::GetMainTask() {
    std::vector<Entry> list = GetShortCutTasks();
    return list.empty() ? nullptr : list.front();
}

int32_t TaskProxy::GetState(uint32_t chest) const {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<Protocol::PrizeInfo>* prizes =
        game ? game->GetPrizeInfo(Game::EPrizeType::TaskScore) : nullptr;
    // No proxy, no prize list and no entry for the chest all give 0, which IsTaskRewardCanGet
    // reads as not yet taken.
    if (!prizes)
        return 0;
    for (const Protocol::PrizeInfo& prize : *prizes)
        if (prize.value() >= 0 && static_cast<uint32_t>(prize.value()) == chest)
            return prize.got();
    return 0;
}

bool TaskProxy::IsTaskRewardCanGet() const {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return false;
    const uint32_t score = game->GetBaseRes(Game::EBaseResType::TaskScore);
    const uint32_t level = game->GetBaseRes(Game::EBaseResType::Level);
    // Chests are numbered from 1. With a score of 50 and chests asking for 20 and 60, the first
    // gives true while its state is 0; once it is taken, the second fails because 50 is below 60.
    for (uint32_t n = 1; n <= CHEST_BADGE_COUNT; ++n) {
        auto row = TaskScoreData::GetTaskDataByLevelAndSource(level, n);
        if (!row || GetState(n) != 0)
            continue;
        if (score >= row->score)
            return true;
    }
    return false;
}

void TaskProxy::ClearDic() {
    // Erases without calling removeTaskHandler or evaluating the badges. OnNewDay follows it with
    // DailyResetTaskes, which evaluates them.
    for (auto it = _taskDic.begin(); it != _taskDic.end();) {
        if (it->second->Kind() == ETaskType::ETaskType_EverydayTask)
            it = _taskDic.erase(it);
        else
            ++it;
    }
}

void TaskProxy::DailyResetTaskes(const std::vector<Entry>& tasks) {
    InitTaskes(tasks);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->DailyResetDailyTaskPrize();
    // Comes last, so listeners see the new tasks and the reset prizes together.
    DailyRefreshHandler.Invoke();
}

}  // namespace Zel::Task::Model
