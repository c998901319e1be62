#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"
#include "guide/task/ETaskType.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class ClientQuest;
class LOBBY2CLIENT_CharInfo;
class LOBBY2CLIENT_CommitQuestAllRet;
class LOBBY2CLIENT_NewDayUpdate_Ntf;
class LOBBY2CLIENTGetPrizeRet;
}  // namespace Zel::Protocol

namespace Zel::Task::Model {
struct TaskInfo;
}

namespace Zel::Task::Controller {

// The task subsystem's server dialogue: the tasks of the login bundle and of the day change, the task notices
// and claim replies, each task handed to the feature its row names (exploit rewards, cross-server war,
// treasure, medals, titles); the claim, finish-at-once and go-to actions. A singleton component of the start
// scene.
class TaskController final : public Engine::Component {
    ZEL_COMPONENT(TaskController)

public:
    using Quests = google::protobuf::RepeatedPtrField<Protocol::ClientQuest>;

    static constexpr const char* NotHeldLog = "can not find taskInfo by taskId:";
    static constexpr uint32_t MapTypeNormal = 1;
    static constexpr const char* ShortCutHolder = "SubViewTaskSHort";

    static thread_local TaskController* instance;
    static TaskController* Instance() { return instance; }

    // Where the quests of a feature that holds the tasks of one Show go (the exploit rewards, the
    // cross-server war, the treasure robbing): the feature installs its receiver under its Show while it
    // runs; without one they are logged and left. Any part may be empty.
    struct QuestReceiver {
        std::function<void(const Quests&)> rewardList;  // the whole list of every login bundle and day change
        std::function<void(const Protocol::ClientQuest&)> added;  // a new quest of the Show
        std::function<bool(const Protocol::ClientQuest&)> progress;
        std::function<bool(uint32_t)> claimed;  // after the claim's rewards were shown
        std::function<void(const Protocol::LOBBY2CLIENT_CommitQuestAllRet&)>
            claimedAll;  // a claim-all's reply
    };
    static thread_local std::map<Model::ETaskShow, QuestReceiver> questReceivers;

    // Claims a complete task; leads an unfinished one to its feature (or the level-up hint for a level task).
    void SendTaskFinish(uint32_t taskId);
    void SendTaskFinish(const Model::TaskInfo* task);
    void SendTaskOneKeyFinish(uint32_t taskId);

    // The tasks of a login bundle or day change: one per quest with a row; those of this model (Show 1), the
    // others handed on or logged.
    std::vector<std::shared_ptr<Model::TaskInfo>> RouteQuests(const Quests& quests);

    bool LOBBY2CLIENT_NEW_QUEST_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_COMMIT_QUEST_ALL_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_TASK_COMPLETE_RET_Handler(Observers::INotification* n);
    // Puts the task shortcut panel into the main screen's place for it when the main screen opens.
    bool MainScreenOpened(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<TaskController>;
    static const std::vector<Route>& Routes();
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg);
    void OnPrizeRet(const Protocol::LOBBY2CLIENTGetPrizeRet& msg);
    void OpenGoTo(uint32_t functionId, uint32_t value);

    Observers::RouteTable m_routes;
    bool m_hooked = false;
    bool m_windows = false;
};

}  // namespace Zel::Task::Controller
