#include "heroscreens/medal/MedalController.h"

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "heroscreens/medal/MedalProxy.h"
#include "heroscreens/medal/MedalView.h"
#include "heroscreens/medal/TaskInfo.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Medal::Controller {

using GameBase::Language::Language;
using Model::MedalProxy;
using Model::TaskInfo;
namespace P = Zel::Protocol;

thread_local MedalController* MedalController::instance = nullptr;
thread_local bool MedalController::taskControllerForwards = false;

const std::vector<MedalController::Route>& MedalController::Routes() {
    using C = MedalController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_COMMIT_QUEST_RET), &C::CommitQuestRet},
        {Net::CommandName(P::LOBBY2CLIENT_NEW_QUEST_NTF), &C::NewQuestNtf},
        {Net::CommandName(P::LOBBY2CLIENT_QUEST_OBJ_NTF), &C::QuestObjNtf},
    };
    return routes;
}

void MedalController::Awake() {
    Engine::ClaimSingleton(instance, this, "MedalController must be singleton");
}

void MedalController::Start() {
    m_routes.Register(this, Routes(), "MedalController");
    if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
        proxy->RegisterFunctionWindow(Game::FunctionType::Medal, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(View::MedalView::PATH);
        });
        m_window = true;
    }
}

void MedalController::OnDestroy() {
    m_routes.Remove();
    if (m_window)
        if (Game::GameProxy* proxy = Game::GameProxy::Instance())
            proxy->RemoveFunctionWindow(Game::FunctionType::Medal);
    Engine::ReleaseSingleton(instance, this);
}

void MedalController::AddTaskInfoToList(const std::shared_ptr<TaskInfo>& task) {
    MedalProxy* proxy = MedalProxy::Instance();
    if (!proxy || !task)
        return;
    proxy->MedalRewardList().push_back(task);
    proxy->UpdateRewardStatus(task);
}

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
    if (!claimed)
        return false;
    auto copy = std::make_shared<TaskInfo>(*claimed);
    copy->isGet = true;
    proxy->UpdateRewardStatus(copy);
    // An open medal screen that shows an activation shows the reward after its effect; otherwise it shows
    // now. Either way the claim's reward shows once.
    if (!proxy->ActivationShowing())
        proxy->ShowAwardView();
    return true;
}

void MedalController::RequestCommitQuestReq(const TaskInfo& task) {
    if (task.isGet)
        return;
    if (task.isComplete) {
        P::CLIENT2LOBBY_CommitQuestReq req;
        req.set_questid(task.data ? task.data->id : task.uiId);
        Game::GameController::SendProtocol(req);
        return;
    }
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !task.data)
        return;
    const auto function = static_cast<Game::FunctionType>(task.data->functionId);
    if (game->FunctionIsOpen(function, true))
        game->OpenFunctionWindow(function, task.data->functionTargetVal);
}

bool MedalController::CommitQuestRet(Observers::INotification* n) {
    if (taskControllerForwards)
        return false;
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_CommitQuestRet>(n);
    if (!msg)
        return false;
    if (!Model::TaskData::IsMedalTask(msg->questid()))
        return false;
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    MedalProxy* proxy = MedalProxy::Instance();
    if (!proxy)
        return false;
    if (msg->deleteid() != 0)
        proxy->RemoveRewardById(msg->deleteid());
    proxy->Questid(msg->questid());
    return LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(msg->questid());
}

bool MedalController::NewQuestNtf(Observers::INotification* n) {
    if (taskControllerForwards)
        return false;
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_NewQuest>(n);
    if (!msg)
        return false;
    for (const P::ClientQuest& quest : msg->newquest())
        if (Model::TaskData::IsMedalTask(quest.questid()))
            if (auto task = TaskInfo::FromQuest(quest))
                AddTaskInfoToList(task);
    return true;
}

bool MedalController::QuestObjNtf(Observers::INotification* n) {
    if (taskControllerForwards)
        return false;
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_QuestObj>(n);
    if (!msg || !Model::TaskData::IsMedalTask(msg->quest().questid()))
        return false;
    return LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(msg->quest());
}

}  // namespace Zel::Medal::Controller
