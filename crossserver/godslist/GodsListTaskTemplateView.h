#pragma once

#include <cstdint>
#include <vector>

#include "crossserver/godslist/CompareTaskData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}
namespace Zel::Protocol {
class Lobby2Client_GetGodRankTaskReward_Ret;
}

namespace Zel::GodList::View {

// The task states of the god-list screens' rows.
enum class TaskStatus { Got = 0, Can = 1, Not = 2 };

// A task row of the god-list screen: progress, rewards, and the claim button while the task is reached.
class GodsListTaskTemplateView final : public Engine::Component {
    ZEL_COMPONENT(GodsListTaskTemplateView)

public:
    Engine::Ref<Engine::SceneObject> taskTitle, labelProgress, labelNeedCount, res_Icon, progressBar,
        progressBarForeground, btnGegetTaskReward, btnGegetTaskRewardBk, bbtnGegetTaskRewardLab,
        bbtnGegetTaskRewardLab2, resGrid;
    Model::CompareTaskData::Ptr compareTaskData;
    TaskStatus status = TaskStatus::Not;

    void SetInfo(const Model::CompareTaskData::Ptr& task, uint32_t taskValue, TaskStatus s);
    void SetGotTaskBtnStatus();
    void GetTaskRewardHandler();
    void RefreshBtnStatusHandler(const Protocol::Lobby2Client_GetGodRankTaskReward_Ret& msg,
                                 const std::vector<Game::GameResData>& rewards);
    float Progress() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zel::GodList::View
