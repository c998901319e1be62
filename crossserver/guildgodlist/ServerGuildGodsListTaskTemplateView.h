#pragma once

#include <cstdint>
#include <vector>

#include "crossserver/godslist/GodsListTaskTemplateView.h"
#include "crossserver/guildgodlist/ServerCompareTaskData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}
namespace Zel::Protocol {
class Lobby2Client_GetCGGodRankTaskReward_Ret;
}

namespace Zel::ServerGuildGodList::View {

using GodList::View::TaskStatus;

// A task row of the guild god-list screen: progress, the score it earns, rewards, and the claim button
// while the task is reached.
class ServerGuildGodsListTaskTemplateView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildGodsListTaskTemplateView)

public:
    Engine::Ref<Engine::SceneObject> taskTitle, labelProgress, labelNeedCount, res_Icon, progressBar,
        progressBarForeground, btnGegetTaskReward, btnGegetTaskRewardBk, bbtnGegetTaskRewardLab,
        bbtnGegetTaskRewardLab2, resGrid, labCanGetScoreTitle, labScore;
    Model::ServerCompareTaskData::Ptr compareTaskData;
    TaskStatus status = TaskStatus::Not;

    void SetInfo(const Model::ServerCompareTaskData::Ptr& task, uint32_t taskValue, TaskStatus s,
                 bool isRecentlyJoined);
    void SetGotTaskBtnStatus();
    void GetTaskRewardHandler();
    void RefreshBtnStatusHandler(const Protocol::Lobby2Client_GetCGGodRankTaskReward_Ret& msg,
                                 const std::vector<Game::GameResData>& rewards);
    float Progress() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zel::ServerGuildGodList::View
