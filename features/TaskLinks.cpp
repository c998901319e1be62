/*
 * Joins the task feature to the screens around it. LinkTask gives task rows a cost confirmation,
 * lets the medal screens borrow the task feature's texts, qualities, order and count event, and
 * passes the main screen's task checks on. Hooks find their models when called and fall back to a
 * neutral value, a log line or no action.
 */
#include "features/TaskLinks.h"

#include "framework/log/MDebug.h"
#include "guide/player_info/PlayerInfoView.h"
#include "guide/task/TaskData.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskTemplate.h"
#include "guide/task/TaskUtil.h"
#include "heroscreens/medal/MedalProxy.h"
#include "heroscreens/medal/MedalTaskItemView.h"
#include "heroscreens/medal/MedalView.h"
#include "home/mainui/HomeLinks.h"
#include "items/rewards/GetAwardController.h"
#include "modes/officialrank/OfficialRankProxy.h"
#include "modes/treasure/TreasureAlertResView.h"
#include "ui/UIMgr.h"

namespace Zel::Features {

void LinkTask() {
    Task::View::TaskTemplate::confirmCost = [](const Game::GameResData& cost, const std::string& text,
                                               std::function<void(bool)> confirm) {
        using Treasure::View::TreasureAlertResView;
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* view = ui ? ui->Open<TreasureAlertResView>(TreasureAlertResView::PATH) : nullptr;
        if (!view) {
            // When the view does not open, confirm is dropped without being called, not even with
            // false. The caller must not wait for an answer; the log line is the only trace.
            GameBase::MDebug::LogWarning(std::string("task row: the instant finish not sent; ") +
                                         TreasureAlertResView::PATH + " did not open");
            return;
        }
        view->currData(cost);
        view->Content(text);
        // The callback is moved into the view, so confirm must not be used after this line.
        view->CallBack(std::move(confirm));
    };
    // The medal screen's rows follow the task model's counts.
    Medal::View::MedalView::taskCountEvent = []() -> Medal::View::MedalView::TaskCountEvent* {
        Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance();
        return tasks ? &tasks->setCountHandler : nullptr;
    };
    // A medal task row describes its task as the task screens do.
    Medal::View::MedalTaskItemView::taskDescription = [](uint32_t taskId) {
        auto row = Task::Model::TaskData::GetTaskData(taskId);
        return row ? Task::TaskUtil::GetTaskDescription(*row) : std::string();
    };
    // ... takes its frame's quality from the task row ...
    Medal::View::MedalTaskItemView::taskQuality = [](uint32_t taskId) {
        auto row = Task::Model::TaskData::GetTaskData(taskId);
        return row ? row->taskQuality : 1u;
    };
    // ... and the medal tasks sort as every task list does.
    Medal::View::MedalView::compareTask = [](const Medal::Model::TaskInfo& a,
                                             const Medal::Model::TaskInfo& b) {
        // CompareTask works on the task feature's own info type, so both medal entries are first
        // rebuilt as that type with id, uiId and the two state flags. A field that CompareTask
        // comes to depend on must be copied here as well.
        auto view = [](const Medal::Model::TaskInfo& t) {
            // The id comes from the task row when there is one: row id 7 with uiId 3 builds the
            // info from 7, and without a row from 3.
            Task::Model::TaskInfo info(t.data ? t.data->id : t.uiId);
            info.uiId = t.uiId;
            info.isComplete = t.isComplete;
            info.isGet = t.isGet;
            return info;
        };
        const Task::Model::TaskInfo ta = view(a), tb = view(b);
        // The pointers refer to locals and are valid for the duration of this comparison.
        return Task::TaskUtil::CompareTask(&ta, &tb);
    };
    // A medal claim shows its reward as every task claim does.
    Medal::Model::MedalProxy::showTaskAward = [](uint32_t taskId) {
        if (auto* awards = GetAward::Controller::GetAwardController::Instance())
            awards->SetTaskAward(taskId);
        else
            GameBase::MDebug::LogWarning("medal claim: no reward pop-up for task " + std::to_string(taskId));
    };
    MainUI::HomeLinks::getIsFinishTask = [] {
        if (Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance())
            tasks->GetIsFinishTask();
    };
    MainUI::HomeLinks::getIsFinishEveryDayTask = [] {
        if (Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance())
            tasks->GetIsFinishEveryDayTask();
    };
    // Without the rank model the name is an empty string.
    PlayerInfoMsg::View::PlayerInfoView::officialRankName = [] {
        auto* rank = OfficialRank::Model::OfficialRankProxy::Instance();
        return rank ? rank->GetCurrentOfficialRankName() : std::string();
    };
}

}  // namespace Zel::Features
