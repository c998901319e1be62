#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "economy/sevendays/SevenDayRankingInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::SevenDayRanking::View {

// One reward tier of a contest day: its rank range, its claim condition, its prizes and the claim button.
class SevenDayRankingTemplate final : public Engine::Component {
    ZEL_COMPONENT(SevenDayRankingTemplate)

public:
    static constexpr uint32_t WordReceive = 19100014, WordReceived = 19100015;
    static constexpr uint32_t WordSingleRank = 19100010, WordRankRange = 19100011;
    static constexpr uint32_t WordCondition = 19100012, WordBaseCondition = 19100013;

    void RefreshAtDayAndRewardIndex(int32_t day, int32_t index);
    void RefreshBtnStat();
    int32_t RewardIndex() const { return mRewardIndex; }
    uint32_t DataId() const;
    // The rank text of tier index r (0 to 3) of a row, empty for the base reward.
    static std::string RankText(const Model::SevenDayRankingInfo& info, int32_t r);

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::UILabel>> lbRankConditions;
    Engine::Ref<Engine::UILabel> lbBaseCondition, lbReceiveBtn, lbAlreadyReceived;
    Engine::Ref<Engine::SceneObject> goReceiveBtn, goReminder;
    Engine::Ref<Engine::UIGrid> gdRewardsNode;
    // The shown day's info as the last refresh found it: the proxy rebuilds its infos, so none is held by
    // reference; every change of the contest refreshes the rows.
    std::optional<Model::SevenDayRankingInfo> mInfo;
    int32_t mRewardIndex = 0;
};

}  // namespace Zel::SevenDayRanking::View
