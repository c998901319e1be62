#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace Zel::Protocol {
class ClientQuest;
}

namespace Zel::Medal::Model {
struct TaskInfo;
}

namespace Zel::Medal::Controller {

// The medal tasks' dialogue: the task controller hands medal tasks on here (new tasks, progress, claims),
// and the claim request goes out from here. It observes nothing at the hub itself. A singleton component of
// the start scene.
class MedalController final : public Engine::Component {
    ZEL_COMPONENT(MedalController)

public:
    static thread_local MedalController* instance;
    static MedalController* Instance() { return instance; }

    void AddTaskInfoToList(const std::shared_ptr<Model::TaskInfo>& task);
    bool LOBBY2CLIENT_QUEST_OBJ_NTF_Handler(const Protocol::ClientQuest& quest);
    bool LOBBY2CLIENT_COMMIT_QUEST_RET_Handler(uint32_t taskId);
    // A complete task is claimed; an unfinished one leads to its feature; a claimed one does nothing.
    void RequestCommitQuestReq(const Model::TaskInfo& task);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool m_window = false;
};

}  // namespace Zel::Medal::Controller
