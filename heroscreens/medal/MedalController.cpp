/*
 * Passes medal quest messages to MedalProxy and sends the player's claims to the server. New
 * tasks, progress and claim results each end in UpdateRewardStatus, so the proxy holds the state
 * and this class keeps none of its own beyond the window flag. It also registers how the medal
 * screen opens for its function type, from Start until OnDestroy.
 */
#include "heroscreens/medal/MedalController.h"

#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "heroscreens/medal/MedalProxy.h"
#include "heroscreens/medal/MedalView.h"
#include "heroscreens/medal/TaskInfo.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/UIMgr.h"

namespace Zel::Medal::Controller {

using Model::MedalProxy;
using Model::TaskInfo;
namespace P = Zel::Protocol;

thread_local MedalController* MedalController::instance = nullptr;

void MedalController::Awake() {
    Engine::ClaimSingleton(instance, this, "MedalController must be singleton");
}

void MedalController::Start() {
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        // The callback captures nothing and looks the UI manager up when called, so it does not
        // depend on this object's lifetime.
        proxy->RegisterFunctionWindow(Game::FunctionType::Medal, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(View::MedalView::PATH);
        });
        m_window = true;
    }
}

void MedalController::OnDestroy() {
    // The window is removed only if Start registered it.
    if (m_window)
        if (Game::GameProxy* proxy = Game::GameProxy::Instance())
            proxy->RemoveFunctionWindow(Game::FunctionType::Medal);
    Engine::ReleaseSingleton(instance, this);
}

// The task joins the list before its status is updated, so the update already finds it there.
void MedalController::AddTaskInfoToList(const std::shared_ptr<TaskInfo>& task) {
    MedalProxy* proxy = MedalProxy::Instance();
    if (!proxy || !task)
        return;
    proxy->MedalRewardList().push_back(task);
    proxy->UpdateRewardStatus(task);
}

// Returns false when the quest yields no medal task, and true once it does, even if no proxy
// exists to take it.
bool MedalController::LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(const P::ClientQuest& quest) {
    std::shared_ptr<TaskInfo> task = TaskInfo::FromQuest(quest);
    if (!task)
        return false;
    if (MedalProxy* proxy = MedalProxy::Instance())
        proxy->UpdateRewardStatus(task);
    return true;
}

bool MedalController::LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(uint32_t taskId) {
    MedalProxy* proxy = MedalProxy::Instance();
    if (!proxy)
        return false;
    std::shared_ptr<TaskInfo> claimed;
    for (const auto& task : proxy->MedalRewardList())
        if (task->uiId == taskId) {
            claimed = task;
            break;
        }
    // An id that is not in the medal list returns false and changes nothing.
    if (!claimed)
        return false;
    // The claimed flag is set on a copy; the listed record is not edited here, and the change goes
    // in through UpdateRewardStatus like any other.
    auto copy = std::make_shared<TaskInfo>(*claimed);
    copy->isGet = true;
    proxy->UpdateRewardStatus(copy);
    // An open medal screen that shows an activation shows the reward after its effect; otherwise it shows
    // now. Either way the claim's reward shows once.
    if (!proxy->ActivationShowing())
        proxy->ShowAwardView();
    return true;
}

// isGet is tested first because a claimed task may also be complete and must not be sent again.
void MedalController::RequestCommitQuestReq(const TaskInfo& task) {
    if (task.isGet)
        return;
    if (task.isComplete) {
        P::CLIENT2LOBBY_CommitQuestReq req;
        // The request uses the id from the task's data when there is one, otherwise the task's own
        // uiId.
        req.set_questid(task.data ? task.data->id : task.uiId);
        Game::GameController::SendProtocol(req);
        return;
    }
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !task.data)
        return;
    const auto function = static_cast<Game::FunctionType>(task.data->functionId);
    // An unfinished task opens its feature's window only if that function is open to the player,
    // and passes the task's target value along.
    if (game->FunctionIsOpen(function, true))
        game->OpenFunctionWindow(function, task.data->functionTargetVal);
}

}  // namespace Zel::Medal::Controller
