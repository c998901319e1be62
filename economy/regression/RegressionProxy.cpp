/*
 * Holds the event's state and turns server reports into lookups for the window and reminder values
 * for the main screen. Init loads tasks and rebuilds the rows per tab, while GetTaskReward and
 * UpdateTaskInfo overwrite one held task and fire updateTaskHandler. All three then call Changed
 * to notify the reminder feed. The task is stored before the event fires, because the window reads
 * the proxy back through GetTask while handling it.
 */
#include "economy/regression/RegressionProxy.h"

#include <algorithm>

#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Regression::Model {

using GameBase::MDebug;
namespace R = UI::Reminder::RegressionProxy;

thread_local RegressionProxy* RegressionProxy::instance = nullptr;

void RegressionProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "RegressionProxy must be singleton");
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    // The lambdas look at `instance` when called instead of capturing this, so they give 0 while
    // no proxy is set.
    feed.Provide(R::EndTime, [] { return instance ? instance->EndTime() : 0; });
    feed.Provide(R::TaskDic, [] { return instance && instance->HasClaimableTask() ? 1 : 0; });
}

void RegressionProxy::OnDestroy() {
    // Tested before ReleaseSingleton, so that an object not holding `instance` leaves the feed
    // entries alone.
    if (instance == this) {
        UI::ReminderFeed::Get().Withdraw(R::EndTime);
        UI::ReminderFeed::Get().Withdraw(R::TaskDic);
    }
    Engine::ReleaseSingleton(instance, this);
}

void RegressionProxy::Changed() {
    UI::ReminderFeed::Get().Changed(R::EndTime);
    UI::ReminderFeed::Get().Changed(R::TaskDic);
}

const RegressionProxy::Rows& RegressionProxy::TaskRows(uint32_t tab1) const {
    static const Rows none;
    auto it = _tab1TaskListDic.find(tab1);
    return it == _tab1TaskListDic.end() ? none : it->second;
}

bool RegressionProxy::IsOpenTab(uint32_t tab1) const {
    return std::find(_openTabList.begin(), _openTabList.end(), tab1) != _openTabList.end();
}

int64_t RegressionProxy::EndTime() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // With an end at 1000 and server time 1200, temp becomes -200 and the result 0; without a
    // GameProxy the whole end time is returned.
    temp = _endTime - (game ? game->ServerTimeTicksSEC() : 0);
    return std::max<int64_t>(temp, 0);
}

bool RegressionProxy::HasClaimableTask() const {
    return std::any_of(_taskDic.begin(), _taskDic.end(), [](const auto& entry) {
        return entry.second.status() == static_cast<uint32_t>(EReturnTaskStatus::Claimable);
    });
}

void RegressionProxy::Init(int64_t, const google::protobuf::RepeatedPtrField<Protocol::ReturnTask>& tasks,
                           int64_t endTime, const std::vector<uint32_t>& openTabs, bool isReturn) {
    _endTime = endTime;
    _openTabList = openTabs;
    isFirstLoading = isReturn;
    for (const Protocol::ReturnTask& task : tasks) {
        // This check also protects the rebuild below, which dereferences the row of each id in
        // _taskOrder.
        if (!ReturnRewardData::GetReturnRewardDataDic(task.id())) {
            MDebug::LogError("regression task " + std::to_string(task.id()) + " has no config row");
            continue;
        }
        // Must precede the assignment, which inserts the id; after it a new task would look known
        // and never reach _taskOrder.
        if (_taskDic.find(task.id()) == _taskDic.end())
            _taskOrder.push_back(task.id());
        _taskDic[task.id()] = task;
    }
    _tab1TaskListDic.clear();
    for (uint32_t id : _taskOrder) {
        auto row = ReturnRewardData::GetReturnRewardDataDic(id);
        _tab1TaskListDic[static_cast<uint32_t>(row->tab_1ID)].push_back(row);
    }
    Changed();
}

void RegressionProxy::GetTaskReward(const Protocol::ReturnTask& task, const Sources& sources) {
    auto it = _taskDic.find(task.id());
    if (it == _taskDic.end()) {
        MDebug::LogError("task not exist");
        return;
    }
    it->second = task;
    updateTaskHandler.Invoke(task);
    Changed();
    std::vector<Game::GameResData> rewards = UI::GameResUtil::ParseGameResDataList(&sources);
    // A claim that lists no sources still updates the task but opens no pop-up.
    if (rewards.empty())
        return;
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(rewards);
    else
        MDebug::LogWarning("regression rewards without the reward pop-up");
}

void RegressionProxy::UpdateTaskInfo(const Protocol::ReturnTask& task) {
    auto it = _taskDic.find(task.id());
    if (it == _taskDic.end()) {
        MDebug::LogError(std::to_string(task.id()) + ":task not exist");
        return;
    }
    it->second = task;
    updateTaskHandler.Invoke(task);
    Changed();
}

const Protocol::ReturnTask* RegressionProxy::GetTask(uint32_t taskID) const {
    // The result points into _taskDic: adding tasks leaves it valid, and a later update changes
    // the task behind it.
    auto it = _taskDic.find(taskID);
    return it == _taskDic.end() ? nullptr : &it->second;
}

}  // namespace Zel::Regression::Model
