#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class ClientQuest;
}

namespace Zel::Medal::Model {
struct TaskInfo;
}

namespace Zel::Medal::Controller {

// The medal tasks' dialogue: the task controller hands medal tasks on here (new tasks, progress, claims),
// and the claim request goes out from here. Until a task controller forwards them, this controller answers
// the task notices of medal tasks itself. A singleton component of the start scene.
class MedalController final : public Engine::Component {
    ZEL_COMPONENT(MedalController)

public:
    static thread_local MedalController* instance;
    static MedalController* Instance() { return instance; }
    // Set by the task controller once it forwards the medal tasks; this controller's own task handlers then
    // stand aside.
    static thread_local bool taskControllerForwards;

    void AddTaskInfoToList(const std::shared_ptr<Model::TaskInfo>& task);
    bool LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(const Protocol::ClientQuest& quest);
    bool LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(uint32_t taskId);
    // A complete task is claimed; an unfinished one leads to its feature; a claimed one does nothing.
    void RequestCommitQuestReq(const Model::TaskInfo& task);

    // The task notices while no task controller forwards them.
    bool CommitQuestRet(Observers::INotification* n);
    bool NewQuestNtf(Observers::INotification* n);
    bool QuestObjNtf(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<MedalController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;
    bool m_window = false;
};

}  // namespace Zel::Medal::Controller
