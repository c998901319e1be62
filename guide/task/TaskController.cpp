/*
 * Turns server messages about tasks into changes of the task model, and sends the player's claims
 * to the server. Each quest's id is looked up in the task table, and the Show value of its row
 * decides whether it goes to TaskProxy, to the medal classes or to an installed receiver. Start
 * connects the routes, the GameController handlers and the window openers, and OnDestroy takes
 * them off again. Progress and claim replies look for a held task first and fall back on the row
 * when the model has none. In the other direction, a complete task sends a claim, while an
 * unfinished one leads to the function its row names.
 */
#include "guide/task/TaskController.h"

#include "campaign/mapnew/ChapterChestPreviewView.h"
#include "campaign/mapnew/MapController.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EMapSubType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskProxy.h"
#include "guide/task/TaskScoreData.h"
#include "guide/task/TaskShortCutSubView.h"
#include "guide/task/TaskView.h"
#include "guide/title/PlayerTitleController.h"
#include "heroscreens/medal/MedalController.h"
#include "heroscreens/medal/MedalProxy.h"
#include "heroscreens/medal/TaskInfo.h"
#include "home/mainui/MainUIView.h"
#include "items/rewards/GetAwardController.h"
#include "items/tips/LevelUpAlertTipsView.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Task::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ETaskShow;
using Model::ETaskType;
using Model::TaskData;
using Model::TaskInfo;
using Model::TaskProxy;
namespace P = Zel::Protocol;

// The slot is per thread: a thread on which no controller has woken sees null here.
thread_local TaskController* TaskController::instance = nullptr;
// Static, so a feature can install its receiver before a controller exists. It must do so on the
// thread that handles the messages, since every thread has its own map.
thread_local std::map<ETaskShow, TaskController::QuestReceiver> TaskController::questReceivers;

namespace {

bool Shows(const TaskData& row, ETaskShow show) {
    return row.show == static_cast<uint32_t>(show);
}

// A feature that holds tasks of its own and is not running: its tasks are logged and left.
void Absent(ETaskShow show, uint32_t id) {
    const char* feature = show == ETaskShow::ExploitReward ? "exploit rewards"
                          : show == ETaskShow::ServerWar   ? "cross-server war"
                          : show == ETaskShow::Treasure    ? "treasure robbing"
                                                           : "feature of its row";
    MDebug::Log(std::string("task ") + std::to_string(id) + " belongs to the " + feature +
                ", which is not running; left");
}

// The receiver installed for the Show, or null.
const TaskController::QuestReceiver* ReceiverOf(ETaskShow show) {
    // Uses find rather than operator[], so that asking for a Show never adds an empty entry to the
    // map.
    auto it = TaskController::questReceivers.find(show);
    return it == TaskController::questReceivers.end() ? nullptr : &it->second;
}

// The Shows whose tasks a receiver takes.
bool HeldByReceiver(ETaskShow show) {
    // For these Shows the progress and claim handlers never reach their switch: without the
    // matching callback the task is logged through Absent and the handler returns false.
    return show == ETaskShow::ExploitReward || show == ETaskShow::ServerWar || show == ETaskShow::Treasure;
}

// Hands the whole list of a login bundle or day change to every receiver that takes it.
void HandLists(const TaskController::Quests& quests) {
    // The callbacks are copied out before the first one runs. A receiver may install or remove
    // entries while it is called, and erasing the current entry would break a loop over the map
    // itself.
    std::vector<std::function<void(const TaskController::Quests&)>> lists;
    for (const auto& [show, receiver] : TaskController::questReceivers)
        if (receiver.rewardList)
            lists.push_back(receiver.rewardList);
    for (const auto& list : lists) list(quests);
}

// Builds the medal model's own task type by the same rules as TaskInfo::Fill, finish time
// included. An isshow of 2, for example, leaves isShow at whatever the new object starts with.
std::shared_ptr<Medal::Model::TaskInfo> MedalTask(const P::ClientQuest& quest) {
    auto task = std::make_shared<Medal::Model::TaskInfo>(quest.questid());
    task->isComplete = quest.complete() != 0;
    if (quest.isshow() <= 1)
        task->isShow = quest.isshow() == 1;
    task->curCount = quest.targetvalue();
    task->isGet = quest.isget() == 1;
    task->finishTime = quest.completetime();
    return task;
}

// The ret code of a failed reply is itself the language id of the text to show, so callers pass it
// on unchanged.
void FlyError(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}

void ShowTaskAward(uint32_t id) {
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetTaskAward(id);
}

}  // namespace

const std::vector<TaskController::Route>& TaskController::Routes() {
    using C = TaskController;
    // Built on the first call and then reused. The server notices are keyed by command name; the
    // last entry is keyed by the main screen's prefab path, so the opening of that screen arrives
    // as a notification too.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_NEW_QUEST_NTF), &C::LOBBY2CLIENT_NEW_QUEST_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_QUEST_OBJ_NTF), &C::LOBBY2CLIENT_QUEST_OBJ_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_COMMIT_QUEST_RET), &C::LOBBY2CLIENT_COMMIT_QUEST_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_COMMIT_QUEST_ALL_RET),
         &C::LOBBY2CLIENT_COMMIT_QUEST_ALL_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_TASK_COMPLETE_RET), &C::LOBBY2CLIENT_TASK_COMPLETE_RET_Handler},
        {MainUI::MainUIView::PrefabPath, &C::MainScreenOpened},
    };
    return routes;
}

void TaskController::Awake() {
    Engine::ClaimSingleton(instance, this, "TaskController must be singleton");
    // Lets GetAwardController read a task's rewards from its row. nullopt means that the id has no
    // row, while an empty vector means that the row grants nothing.
    GetAward::Controller::GetAwardController::taskRewardReader =
        [](uint32_t id) -> std::optional<std::vector<Game::GameResData>> {
        auto row = TaskData::GetTaskData(id);
        if (!row)
            return std::nullopt;
        return row->taskReward;
    };
}

void TaskController::Start() {
    m_routes.Register(this, Routes(), "TaskController");
    // The campaign's chest preview shows a task-score chest from its row.
    MapNew::View::ChapterChestPreviewView::taskScoreRow =
        [](uint32_t level,
           uint32_t chest) -> std::optional<MapNew::View::ChapterChestPreviewView::TaskScoreRow> {
        auto row = Model::TaskScoreData::GetTaskDataByLevelAndSource(level, chest);
        if (!row)
            return std::nullopt;
        return MapNew::View::ChapterChestPreviewView::TaskScoreRow{row->score, row->rewardList};
    };
    // GameController and GameProxy may each be absent at this point. m_hooked and m_windows record
    // what was really connected, so that OnDestroy removes no more than that.
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->charInfoModelsHandler.Add(this, &TaskController::OnCharInfo);
        gc->newDayModelsHandler.Add(this, &TaskController::OnNewDay);
        gc->commonPrizeRetHandler.Add(this, &TaskController::OnPrizeRet);
        m_hooked = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        // Makes a callback that opens the task view on a fixed tab: 0 for Task, 1 for DailyTask, 2
        // for Task_Achivement. The value passed by the caller is ignored, and the tab is chosen
        // only if the view did open.
        auto opener = [](int32_t tab) {
            return [tab](uint64_t) {
                UI::UIMgr* ui = UI::UIMgr::Instance();
                if (auto* view = ui ? ui->Open<View::TaskView>(View::TaskView::PATH) : nullptr)
                    view->defaultSelectedIndex(tab);
            };
        };
        game->RegisterFunctionWindow(Game::FunctionType::Task, opener(0));
        game->RegisterFunctionWindow(Game::FunctionType::DailyTask, opener(1));
        game->RegisterFunctionWindow(Game::FunctionType::Task_Achivement, opener(2));
        m_windows = true;
    }
}

void TaskController::OnDestroy() {
    m_routes.Remove();
    // The preview hook is static, so it is cleared only by the controller that holds the instance
    // slot. This test and the one for taskRewardReader must run before ReleaseSingleton gives the
    // slot up.
    if (instance == this)
        MapNew::View::ChapterChestPreviewView::taskScoreRow = nullptr;
    // The flag alone is not enough: the GameController may have gone since Start, so it is looked
    // up again.
    if (m_hooked)
        if (Game::GameController* gc = Game::GameController::Instance()) {
            gc->charInfoModelsHandler.Remove(this, &TaskController::OnCharInfo);
            gc->newDayModelsHandler.Remove(this, &TaskController::OnNewDay);
            gc->commonPrizeRetHandler.Remove(this, &TaskController::OnPrizeRet);
        }
    if (m_windows)
        if (Game::GameProxy* game = Game::GameProxy::Instance()) {
            game->RemoveFunctionWindow(Game::FunctionType::Task);
            game->RemoveFunctionWindow(Game::FunctionType::DailyTask);
            game->RemoveFunctionWindow(Game::FunctionType::Task_Achivement);
        }
    if (instance == this) {
        GetAward::Controller::GetAwardController::taskRewardReader = nullptr;
    }
    Engine::ReleaseSingleton(instance, this);
}

// --- the login bundle and the day change

std::vector<std::shared_ptr<TaskInfo>> TaskController::RouteQuests(const Quests& quests) {
    // Collects only the tasks that belong to this model. A quest without a row is skipped silently
    // here, whereas the new-quest notice logs a warning for it.
    std::vector<std::shared_ptr<TaskInfo>> tasks;
    for (const P::ClientQuest& quest : quests) {
        auto row = TaskData::GetTaskData(quest.questid());
        if (!row)
            continue;
        switch (static_cast<ETaskShow>(row->show)) {
            case ETaskShow::Task: {
                auto task = std::make_shared<TaskInfo>(quest.questid());
                // The finish time is not copied from a bundle, so finishTime stays 0; only the
                // new-quest notice passes true.
                task->Fill(quest, false);
                tasks.push_back(std::move(task));
                break;
            }
            case ETaskShow::ServerWar: {
                // Nothing is delivered at this point, because HandLists gives the receiver the
                // whole list afterwards. This case only logs the quest when no receiver would take
                // that list.
                const QuestReceiver* receiver = ReceiverOf(ETaskShow::ServerWar);
                if (!receiver || !receiver->rewardList)
                    Absent(ETaskShow::ServerWar, quest.questid());
                break;
            }
            default:
                // Medal tasks: the medal model takes them from the same bundle itself; the exploit rewards
                // and the treasure robbing from the login hooks of the game core. Other values are dropped.
                break;
        }
    }
    return tasks;
}

void TaskController::OnCharInfo(const P::LOBBY2CLIENT_CharInfo& msg) {
    // InitTaskes replaces tasks with the same id and keeps the others; it does not empty the model
    // first. The receivers get the full list, not just the quests of their own Show, even when
    // there is no TaskProxy.
    if (TaskProxy* proxy = TaskProxy::Instance())
        proxy->InitTaskes(RouteQuests(msg.quests()));
    HandLists(msg.quests());
}

void TaskController::OnNewDay(const P::LOBBY2CLIENT_NewDayUpdate_Ntf& msg) {
    TaskProxy* proxy = TaskProxy::Instance();
    if (!proxy)
        return;
    std::vector<std::shared_ptr<TaskInfo>> tasks = RouteQuests(msg.quests());
    // The old everyday tasks must go before the new ones are added, or ClearDic would drop the
    // tasks just delivered. A message without quests leaves the held everyday tasks in place.
    if (msg.quests_size() > 0)
        proxy->ClearDic();
    proxy->DailyResetTaskes(tasks);
    // Comes last, so that receivers find the proxy already holding the new day's tasks.
    HandLists(msg.quests());
}

void TaskController::OnPrizeRet(const P::LOBBY2CLIENTGetPrizeRet&) {
    if (TaskProxy* proxy = TaskProxy::Instance()) {
        // A prize reply can change which score chests are still to be taken. Of the four badges
        // only these two look at the chests, so the main and achievement badges are left alone.
        proxy->GetIsFinishEveryDayTask();
        proxy->GetIsFinishTask();
    }
}

// --- the notices and replies

bool TaskController::LOBBY2CLIENT_NEW_QUEST_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_NewQuest>(n);
    if (!msg)
        return false;
    std::vector<std::shared_ptr<TaskInfo>> tasks;
    for (const P::ClientQuest& quest : msg->newquest()) {
        auto row = TaskData::GetTaskData(quest.questid());
        if (!row) {
            MDebug::LogWarning("new task " + std::to_string(quest.questid()) +
                               " has no row in config/task; ignored");
            continue;
        }
        const auto show = static_cast<ETaskShow>(row->show);
        // The receiver is asked first, whatever the Show, so a feature could take over medal or
        // ordinary tasks here too. What counts is the callback, not the entry: if added is empty,
        // the checks below still run.
        if (const QuestReceiver* receiver = ReceiverOf(show); receiver && receiver->added) {
            receiver->added(quest);
            continue;
        }
        if (show == ETaskShow::ExploitReward || show == ETaskShow::Treasure) {
            Absent(show, quest.questid());
            continue;
        }
        // Medal tasks never enter this model. Without a MedalController the quest is dropped.
        if (Shows(*row, ETaskShow::Medal)) {
            if (auto* medal = Medal::Controller::MedalController::Instance())
                medal->AddTaskInfoToList(MedalTask(quest));
            continue;
        }
        auto task = std::make_shared<TaskInfo>(quest.questid());
        task->Fill(quest, true);
        tasks.push_back(std::move(task));
    }
    // The tasks are handed over in one call after the loop, so initedTaskHandler fires once per
    // notice. The batch may be empty when every quest went elsewhere.
    if (TaskProxy* proxy = TaskProxy::Instance())
        proxy->InitTaskes(tasks);
    return true;
}

bool TaskController::LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_QuestObj>(n);
    if (!msg)
        return false;
    TaskProxy* proxy = TaskProxy::Instance();
    const P::ClientQuest& quest = msg->quest();
    const uint32_t id = quest.questid();
    std::shared_ptr<TaskInfo> held = proxy ? proxy->GetTask(id) : nullptr;
    // The row is consulted only for an id the model lacks. A held task is updated below whatever
    // its Show says.
    if (!held) {
        auto row = TaskData::GetTaskData(id);
        if (!row) {
            MDebug::LogWarning("progress of task " + std::to_string(id) +
                               " without a row in config/task; ignored");
            return true;
        }
        const auto show = static_cast<ETaskShow>(row->show);
        if (HeldByReceiver(show)) {
            if (const QuestReceiver* receiver = ReceiverOf(show); receiver && receiver->progress)
                return receiver->progress(quest);
            Absent(show, id);
            return false;
        }
        switch (show) {
            case ETaskShow::Medal: {
                auto* medal = Medal::Controller::MedalController::Instance();
                return medal && medal->LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(quest);
            }
            default:
                // An ordinary task that is not held carries on below. If complete it is still
                // reported, but UpDataTask finds no entry and changes nothing.
                break;
        }
    }
    if (!proxy)
        return false;
    // The report goes into a separate object, so that UpDataTask makes the change and tells its
    // listeners. UpDataTask copies the complete flag, the show flag and the count but not isGet,
    // so a progress notice cannot undo a claim already marked.
    TaskInfo fresh(id);
    fresh.Fill(quest, false);
    // The counterpart of AddTask, which reports status 0 for a task that comes in unfinished. It
    // is sent for each notice that says complete, not just the first.
    if (fresh.isComplete)
        TaskProxy::ReportMission(1, 1, id);
    proxy->UpDataTask(id, fresh);
    // The titles re-read the task for their badges, so they hear of it once the model holds the new state.
    if (held && held->Kind() == ETaskType::ETaskType_PlayerTitle)
        if (auto* titles = PlayerTitle::Controller::PlayerTitleController::Instance())
            titles->LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(quest);
    return true;
}

bool TaskController::LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_CommitQuestRet>(n);
    if (!msg)
        return false;
    if (msg->ret() != 0) {
        FlyError(msg->ret());
        return true;
    }
    TaskProxy* proxy = TaskProxy::Instance();
    const uint32_t id = msg->questid();
    // The shared pointer keeps the task alive to the end of this method, even after RemoveTask has
    // taken it out of the model.
    std::shared_ptr<TaskInfo> held = proxy ? proxy->GetTask(id) : nullptr;
    if (!held) {
        auto row = TaskData::GetTaskData(id);
        if (!row) {
            MDebug::LogWarning("claim of task " + std::to_string(id) +
                               " without a row in config/task; ignored");
            return true;
        }
        const auto show = static_cast<ETaskShow>(row->show);
        if (HeldByReceiver(show)) {
            const QuestReceiver* receiver = ReceiverOf(show);
            // Tested before ShowTaskAward, so a claim that no receiver takes shows no rewards.
            if (!receiver || !receiver->claimed) {
                Absent(show, id);
                return false;
            }
            ShowTaskAward(id);
            return receiver->claimed(id);
        }
        switch (show) {
            case ETaskShow::Medal: {
                auto* medals = Medal::Model::MedalProxy::Instance();
                auto* medal = Medal::Controller::MedalController::Instance();
                if (!medals || !medal)
                    return false;
                // A deleteid of 0 means there is nothing to remove. Any old reward goes first,
                // then the claimed id is stored in MedalProxy, and only then is the medal
                // controller called.
                if (msg->deleteid() != 0)
                    medals->RemoveRewardById(msg->deleteid());
                medals->Questid(id);
                return medal->LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(id);
            }
            default:
                // A claim the server confirmed for a task this model does not hold: its rewards are still
                // shown and the everyday badge looked at again; there is no entry to mark.
                MDebug::LogWarning(std::string(NotHeldLog) + std::to_string(id) + " (claim reply)");
                ShowTaskAward(id);
                if (proxy)
                    proxy->GetIsFinishEveryDayTask();
                return true;
        }
    }
    if (!proxy)
        return false;
    // Title tasks leave here with the whole notification. This method then shows no award for them
    // and does not touch their entry in the model.
    if (held->Kind() == ETaskType::ETaskType_PlayerTitle) {
        auto* titles = PlayerTitle::Controller::PlayerTitleController::Instance();
        return titles && titles->LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(n);
    }
    ShowTaskAward(id);
    proxy->GetIsFinishEveryDayTask();
    const ETaskType kind = held->Kind();
    // Claimed main and sub tasks leave the model. Every other kind stays and is marked as taken,
    // so that it can still be listed but no longer lights a badge.
    if (kind == ETaskType::ETaskType_MainTask || kind == ETaskType::ETaskType_SubTask) {
        proxy->RemoveTask(id);
    } else {
        // Set by hand because UpDataTask does not copy isGet. Source and entry are the same object
        // in the next call, which therefore serves only to notify listeners and evaluate the
        // badges.
        held->isGet = true;
        proxy->UpDataTask(id, *held);
    }
    // Invoked after the model has changed, so a shortcut that reads the tasks again no longer
    // finds a claimed main task.
    proxy->refreshShortCutTaskHandler.Invoke();
    return true;
}

bool TaskController::LOBBY2CLIENT_COMMIT_QUEST_ALL_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_CommitQuestAllRet>(n);
    if (!msg)
        return false;
    if (msg->ret() != 0) {
        FlyError(msg->ret());
        return true;
    }
    // Claim-all belongs to the Show it names; nothing of this model changes.
    if (const QuestReceiver* receiver = ReceiverOf(static_cast<ETaskShow>(msg->show()));
        receiver && receiver->claimedAll)
        receiver->claimedAll(*msg);
    // The result depends on the Show alone: false for ExploitReward and true for any other,
    // whether or not a receiver was called.
    return msg->show() != static_cast<uint32_t>(ETaskShow::ExploitReward);
}

bool TaskController::LOBBY2CLIENT_TASK_COMPLETE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_TaskComplete_Ret>(n);
    if (!msg)
        return false;
    // Success changes nothing here: this reply marks no task as complete or claimed.
    if (msg->ret() != 0)
        FlyError(msg->ret());
    return true;
}

bool TaskController::MainScreenOpened(Observers::INotification* n) {
    // Type() is compared as an optional, so a notification without a type fails the test as well.
    // The method returns false on every path, also after it has added the panel.
    if (!n || n->Type() != std::optional<std::string>("open"))
        return false;
    auto view = n->Body().As<Engine::Ref<Engine::SceneObject>>();
    Engine::SceneObject* screen = view ? view->get() : nullptr;
    if (!screen)
        return false;
    Engine::SceneObject* holder = screen->FindDeep(ShortCutHolder);
    if (!holder) {
        MDebug::LogWarning(std::string("the main screen has no ") + ShortCutHolder + "; no task shortcut");
        return false;
    }
    // The screen may be opened again with its panel still in place, so the holder's direct
    // children are searched first to avoid a second one.
    for (const auto& child : holder->children())
        if (child->GetComponent<View::TaskShortCutSubView>())
            return false;
    if (!Engine::Resources::Get().Instantiate(View::TaskShortCutSubView::PATH, holder))
        MDebug::LogWarning("the task shortcut panel could not be built");
    return false;
}

// --- requests

void TaskController::SendTaskFinish(uint32_t taskId) {
    TaskProxy* proxy = TaskProxy::Instance();
    std::shared_ptr<TaskInfo> task = proxy ? proxy->GetTask(taskId) : nullptr;
    if (!task) {
        MDebug::LogError(std::string(NotHeldLog) + std::to_string(taskId));
        return;
    }
    // Must come before the isComplete test. A claimed task is normally still complete, so in the
    // other order another click would send the claim again.
    if (task->isGet)
        return;
    // Only the request goes out. The task is marked or removed when the commit reply arrives, so a
    // refused claim leaves the model as it was.
    if (task->isComplete) {
        P::CLIENT2LOBBY_CommitQuestReq req;
        req.set_questid(taskId);
        Game::GameController::SendProtocol(req);
        return;
    }
    if (!task->data) {
        MDebug::LogError("task " + std::to_string(taskId) + " has no row in config/task");
        return;
    }
    // A level task leads to the level-up hint instead of a function window. The level is the low
    // 32 bits of the 64-bit targetVal2, so a value of 30 opens the hint for level 30.
    if (task->data->functionId == static_cast<uint32_t>(Game::FunctionType::InsufficientGrade)) {
        const auto level = static_cast<uint32_t>(task->data->targetVal2 & 0xffffffffu);
        if (auto* map = MapNew::Controller::MapController::Instance())
            map->SetCurrentMapType(Game::EMapSubType::Normal);
        Tips::View::LevelUpAlertTipsView::Open(level);
        return;
    }
    OpenGoTo(task->data->functionId, task->data->functionTargetVal);
}

void TaskController::SendTaskFinish(const TaskInfo* task) {
    // Works on the task it is given without asking the model, so it also serves tasks that
    // TaskProxy does not hold. Level tasks get no special path here and go through OpenGoTo like
    // the rest.
    if (!task || task->isGet)
        return;
    if (task->isComplete) {
        P::CLIENT2LOBBY_CommitQuestReq req;
        // data is null for an id without a row; uiId then still carries the id the task was
        // created with.
        req.set_questid(task->data ? task->data->id : task->uiId);
        Game::GameController::SendProtocol(req);
        return;
    }
    if (task->data)
        OpenGoTo(task->data->functionId, task->data->functionTargetVal);
}

void TaskController::OpenGoTo(uint32_t functionId, uint32_t value) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const auto function = static_cast<Game::FunctionType>(functionId);
    // A function that is not open gets no window, and neither does any function while there is no
    // GameProxy.
    if (game && game->FunctionIsOpen(function, true))
        game->OpenFunctionWindow(function, value);
}

// Sends the id as given, whether or not the model holds the task. The answer arrives in
// LOBBY2CLIENT_TASK_COMPLETE_RET_Handler.
void TaskController::SendTaskOneKeyFinish(uint32_t taskId) {
    P::CLIENT2LOBBY_TaskComplete_Req req;
    req.set_taskid(taskId);
    Game::GameController::SendProtocol(req);
}

}  // namespace Zel::Task::Controller
