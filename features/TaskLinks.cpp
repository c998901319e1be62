#include "features/TaskLinks.h"

#include "framework/log/MDebug.h"
#include "guide/player_info/PlayerInfoView.h"
#include "guide/task/TaskData.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskTemplate.h"
#include "guide/task/TaskUtil.h"
#include "heroscreens/medal/MedalTaskItemView.h"
#include "heroscreens/medal/MedalView.h"
#include "home/mainui/HomeLinks.h"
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
            GameBase::MDebug::LogWarning(std::string("task row: the instant finish not sent; ") +
                                         TreasureAlertResView::PATH + " did not open");
            return;
        }
        view->currData(cost);
        view->Content(text);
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
    MainUI::HomeLinks::getIsFinishTask = [] {
        if (Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance())
            tasks->GetIsFinishTask();
    };
    MainUI::HomeLinks::getIsFinishEveryDayTask = [] {
        if (Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance())
            tasks->GetIsFinishEveryDayTask();
    };
    PlayerInfoMsg::View::PlayerInfoView::officialRankName = [] {
        auto* rank = OfficialRank::Model::OfficialRankProxy::Instance();
        return rank ? rank->GetCurrentOfficialRankName() : std::string();
    };
}

}  // namespace Zel::Features
