/*
 * Carries title actions to the server and spreads the answers to the screens. A wear or take-off
 * request changes nothing locally; the worn title changes when the reply arrives, first in the
 * title proxy and then through the refresh events. Claiming a title goes through the task
 * controller instead, which calls back into the two quest handlers here. State about titles stays
 * in the proxy, so the handlers update it before they raise the events that depend on it.
 */
#include "guide/title/PlayerTitleController.h"

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "guide/task/TaskController.h"
#include "guide/task/TaskData.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskProxy.h"
#include "guide/title/PlayerTitleProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::PlayerTitle::Controller {

using GameBase::Language::Language;
using Model::PlayerTitleProxy;
namespace P = Zel::Protocol;
namespace R = UI::Reminder;

// Thread-local, so a thread other than the one that ran Awake sees null here.
thread_local PlayerTitleController* PlayerTitleController::instance = nullptr;

// Holds only the title reply. The two quest handlers are left out because the task controller
// calls them directly.
const std::vector<PlayerTitleController::Route>& PlayerTitleController::Routes() {
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_UPDATETITLE_RET),
         &PlayerTitleController::LOBBY2CLIENT_UPDATETITLE_RET_Handler},
    };
    return routes;
}

void PlayerTitleController::Awake() {
    Engine::ClaimSingleton(instance, this, "PlayerTitleController must be singleton");
}

void PlayerTitleController::Start() {
    m_routes.Register(this, Routes(), "PlayerTitleController");
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->RegisterFunctionWindow(Game::FunctionType::PlayerTitle,
                                     &PlayerTitleController::OpenPlayerTitleView);
        // Remembers that the registration took place, so OnDestroy does not remove a window this
        // component never registered.
        m_window = true;
    }
}

void PlayerTitleController::OnDestroy() {
    m_routes.Remove();
    if (m_window)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::PlayerTitle);
    Engine::ReleaseSingleton(instance, this);
}

void PlayerTitleController::OpenPlayerTitleView(uint64_t) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(VIEW_PATH);
}

void PlayerTitleController::SendWearTitleRequest(uint32_t titleId) {
    P::CLIENT2LOBBY_UpdateTitle_Req req;
    req.set_titleid(titleId);
    Game::GameController::SendProtocol(req);
}

// Title id 0 in the request means no title, so the argument is not needed. SendWearTitleRequest(0)
// would send the same message.
void PlayerTitleController::SendTakeOffRequest(uint32_t) {
    P::CLIENT2LOBBY_UpdateTitle_Req req;
    req.set_titleid(0);
    Game::GameController::SendProtocol(req);
}

void PlayerTitleController::SendActiveRequest(uint32_t titleId) {
    PlayerTitleProxy* proxy = PlayerTitleProxy::Instance();
    auto task = proxy ? proxy->GetRelatedTaskInfo(titleId) : nullptr;
    if (!task)
        return;
    // The local shared pointer keeps the task alive while the raw pointer is in use. Titles that
    // come from an item have no related task and have already returned above.
    if (auto* tasks = Task::Controller::TaskController::Instance())
        tasks->SendTaskFinish(task.get());
}

// Opens the window where the title's task can be worked on, passing the task's target value along.
// It does nothing without a task, its data row or the game proxy.
void PlayerTitleController::TryOpenRelatedFunction(uint32_t titleId) {
    PlayerTitleProxy* proxy = PlayerTitleProxy::Instance();
    auto task = proxy ? proxy->GetRelatedTaskInfo(titleId) : nullptr;
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!task || !task->data || !game)
        return;
    const auto function = static_cast<Game::FunctionType>(task->data->functionId);
    if (game->FunctionIsOpen(function, true))
        game->OpenFunctionWindow(function, task->data->functionTargetVal);
}

void PlayerTitleController::RaiseMainReminder() {
    refreshMainReminderDelegate.Invoke();
    UI::ReminderFeed::Get().Changed(R::PlayerTitleProxy::ShowReminder);
}

bool PlayerTitleController::LOBBY2CLIENT_UPDATETITLE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_UpdateTitle_Ret>(n);
    if (!msg)
        return false;
    // The error code doubles as the language id of its message. The worn title stays as it was,
    // and the message still counts as handled.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    if (PlayerTitleProxy* proxy = PlayerTitleProxy::Instance())
        proxy->UpdateWearingPlayerTitle(msg->titleid());
    refreshWearingTitleDelegate.Invoke(msg->titleid());
    return true;
}

bool PlayerTitleController::LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_CommitQuestRet>(n);
    PlayerTitleProxy* proxy = PlayerTitleProxy::Instance();
    if (msg && proxy) {
        auto row = Task::Model::TaskData::GetTaskData(msg->questid());
        const uint32_t title = row ? proxy->UpdateObtainedPlayerTitleByTask(row->id) : 0;
        if (title != 0) {
            // Raised before RemoveTask, so listeners can still look up the task behind the title.
            // The tab refresh comes after the removal and sees the task list without it.
            refreshNewObtainedTitleDelegate.Invoke(title);
            if (auto* tasks = Task::Model::TaskProxy::Instance())
                tasks->RemoveTask(msg->questid());
            refreshAllTabReminderDelegate.Invoke();
        }
    }
    // Runs even when the message is unreadable or the task belongs to no title, because the main
    // reminder is worked out afresh from the current state.
    RaiseMainReminder();
    return true;
}

bool PlayerTitleController::LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(const P::ClientQuest&) {
    RaiseMainReminder();
    refreshAllTabReminderDelegate.Invoke();
    return true;
}

}  // namespace Zel::PlayerTitle::Controller
