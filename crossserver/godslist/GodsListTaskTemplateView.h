#pragma once

#include <cstdint>
#include <vector>

#include "crossserver/godslist/CompareTaskData.h"
#include "crossserver/godslist/GodsListTaskRow.h"
#include "game/GameResData.h"

namespace Zel::Protocol {
class Lobby2Client_GetGodRankTaskReward_Ret;
}

namespace Zel::GodList::View {

// A task row of the god-list screen: progress, rewards, and the claim button while the task is reached.
class GodsListTaskTemplateView final : public GodsListTaskRow {
    ZEL_COMPONENT(GodsListTaskTemplateView)

public:
    Model::CompareTaskData::Ptr compareTaskData;

    void SetInfo(const Model::CompareTaskData::Ptr& task, uint32_t taskValue, TaskStatus s);
    void GetTaskRewardHandler();
    void RefreshBtnStatusHandler(const Protocol::Lobby2Client_GetGodRankTaskReward_Ret& msg,
                                 const std::vector<Game::GameResData>& rewards);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zel::GodList::View
