#pragma once

#include <array>
#include <vector>

#include "crossserver/godslist/CompareData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
}

namespace Zel::GodList::View {

// The reward screen of a ranked competition ("ui/gods_list/gods_list_reward_view"): its texts and reward
// bands, my place, the claim of the previous competition's reward and the countdowns of its window.
class GodsListRewardView final : public Engine::Component {
    ZEL_COMPONENT(GodsListRewardView)

public:
    static constexpr const char* PATH = "ui/gods_list/gods_list_reward_view";
    static constexpr const char* TEXTURE_BG_1 = "bg_compare";
    static constexpr float TickSeconds = 0.9f;
    using RankLists = std::vector<Protocol::ClientRankList>;

    Engine::Ref<Engine::SceneObject> Core, background, closeBtn, title, labelRewardBegin, labelRewardEnd,
        rewardSc, rewardgrid, rewardTemplate, btnLookRanking, LabelLookRankingTitle, LabelMyrank,
        btnGetReward, btnGetRewardBk, LabelGetReward, LabelGetRewardTitle;
    std::array<Engine::Ref<Engine::SceneObject>, 3> labelActivityTitle;
    bool isLast = false;
    bool inRank = true;
    Model::CompareData::Ptr compareData;

    void SetInfo(const Model::CompareData::Ptr& c, const RankLists& list, bool last);
    void RefreshRemainTime();
    void CheckRankHandler();
    void GetRankRewardHandler();
    void RefreshBtnStatusHandler(const std::vector<Game::GameResData>& rewards);
    void CloseHandler();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task RefreshPosition();
    Engine::Task ShowRemainTime();
    void Closing();
};

}  // namespace Zel::GodList::View
