#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::Protocol {
class CenterRankInfo;
class ClientActivity;
class ClientSource;
}  // namespace Zel::Protocol

namespace Zel::Activity::View {

// The gold (34) and diamond (35) consumption contests: the tiers with their prizes, the holders once the
// server's ranking arrives, the player's consumption and rank, the time left and the way to the recharge
// shop.
class ActivityConsumeDiamondRankingView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityConsumeDiamondRankingView)

public:
    static constexpr const char* PATH = "ui/activity/activity_consume_diamond_ranking_view";
    static constexpr uint32_t WordRecharge = 137000133, WordGo = 137000500, WordLeft = 137000504;
    static constexpr uint32_t WordOver = 137000511, WordGold = 137000510, WordDiamonds = 137000503;
    static constexpr uint32_t WordMyRank = 137000501, WordNotRanked = 137000502;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void RefreshGoldDiamondRankListHandler(uint32_t actId, const std::vector<Protocol::CenterRankInfo>& list,
                                           uint32_t myRank);
    void ClickCharge();
    // The prizes of the first tier whose last rank lies above the rank; none past the last tier.
    std::vector<Protocol::ClientSource> getRewardByRank(uint32_t rank) const;

    // Shared with the opening contest: the time left, the own rank, tier i's prizes (none past the
    // record's prize lists).
    static std::string CountdownText(uint32_t endTime);
    static std::string MyRankText(uint32_t rank);
    static std::vector<Protocol::ClientSource> Prizes(const Protocol::ClientActivity& activity, int index);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> m_Template;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    Engine::Ref<Engine::UILabel> lbGoBtn, lbCountDown, lbMyRanking, lbMyConsume, labelRecharge;
    Model::ConstClientActivityPtr activityData;
    bool m_hooked = false;
};

}  // namespace Zel::Activity::View
