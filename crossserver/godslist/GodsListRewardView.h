#pragma once

#include <vector>

#include "crossserver/godslist/CompareData.h"
#include "crossserver/godslist/GodsListRewardPanel.h"
#include "game/GameResData.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::GodList::View {

// The reward screen of a ranked competition ("ui/gods_list/gods_list_reward_view"): its texts and reward
// bands, my place, the claim of the previous competition's reward and the countdowns of its window.
class GodsListRewardView final : public GodsListRewardPanel {
    ZEL_COMPONENT(GodsListRewardView)

public:
    static constexpr const char* PATH = "ui/gods_list/gods_list_reward_view";
    static constexpr const char* TEXTURE_BG_1 = "bg_compare";
    using RankLists = std::vector<Protocol::ClientRankList>;

    Engine::Ref<Engine::SceneObject> btnGetReward, btnGetRewardBk, LabelGetReward, LabelGetRewardTitle;
    Model::CompareData::Ptr compareData;

    void SetInfo(const Model::CompareData::Ptr& c, const RankLists& list, bool last);
    void RefreshRemainTime() override;
    void CheckRankHandler() override;
    void GetRankRewardHandler() override;
    void RefreshBtnStatusHandler(const std::vector<Game::GameResData>& rewards);
    void RealClose() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zel::GodList::View
