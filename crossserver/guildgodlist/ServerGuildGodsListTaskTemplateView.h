#pragma once

#include <cstdint>
#include <vector>

#include "crossserver/godslist/GodsListTaskRow.h"
#include "crossserver/guildgodlist/ServerCompareTaskData.h"
#include "game/GameResData.h"

namespace Zel::Protocol {
class Lobby2Client_GetCGGodRankTaskReward_Ret;
}

namespace Zel::ServerGuildGodList::View {

using GodList::View::TaskStatus;

// A task row of the guild god-list screen: progress, the score it earns, rewards, and the claim button
// while the task is reached.
class ServerGuildGodsListTaskTemplateView final : public GodList::View::GodsListTaskRow {
    ZEL_COMPONENT(ServerGuildGodsListTaskTemplateView)

public:
    Engine::Ref<Engine::SceneObject> labCanGetScoreTitle, labScore;
    Model::ServerCompareTaskData::Ptr compareTaskData;

    void SetInfo(const Model::ServerCompareTaskData::Ptr& task, uint32_t taskValue, TaskStatus s,
                 bool isRecentlyJoined);
    void GetTaskRewardHandler();
    void RefreshBtnStatusHandler(const Protocol::Lobby2Client_GetCGGodRankTaskReward_Ret& msg,
                                 const std::vector<Game::GameResData>& rewards);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zel::ServerGuildGodList::View
