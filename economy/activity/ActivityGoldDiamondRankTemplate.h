#pragma once

#include <cstdint>
#include <vector>

#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "engine/Object.h"

namespace Engine {
class UIGrid;
class UILabel;
}  // namespace Engine
namespace Zel::Protocol {
class CenterRankInfo;
class ClientSource;
}  // namespace Zel::Protocol

namespace Zel::Activity::View {

// One place of a gold or diamond consumption ranking: the place and its prizes, then the holder with the
// amount consumed once the ranking arrives.
class ActivityGoldDiamondRankTemplate final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivityGoldDiamondRankTemplate)

public:
    static constexpr uint32_t WordPlaceGold = 137000508, WordPlace = 137000505, WordEmpty = 137000521;
    static constexpr uint32_t WordDiamonds = 137000503, WordScore = 453;

    void SetData(const std::vector<Protocol::ClientSource>& rewards, int32_t actType, int32_t index);
    void ShowRankInfo(const Protocol::CenterRankInfo& info);

protected:
    void BindRow() override;

private:
    Engine::Ref<Engine::UILabel> lbRanking, lbPlayerName, lbPlayerCost;
    Engine::Ref<Engine::UIGrid> gdRewards;
};

}  // namespace Zel::Activity::View
