#pragma once

#include <cstdint>
#include <string>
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

// One tier of the opening consumption contest: its rank or rank range, the single place's holder, and the
// tier's prizes.
class ActivityConsumeRankingTemplate final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivityConsumeRankingTemplate)

public:
    static constexpr uint32_t WordPlaceGold = 137000508, WordPlace = 137000505;
    static constexpr uint32_t WordRangeGold = 137000509, WordRange = 137000506, WordEmpty = 137000521;

    void SetData(int32_t kind, uint32_t rankFrom, uint32_t rankTo,
                 const std::vector<Protocol::ClientSource>& rewards, const std::string& name);
    void ShowInfo(const Protocol::CenterRankInfo& info);

protected:
    void BindRow() override;

private:
    Engine::Ref<Engine::UILabel> lbRanking, lbPlayerName;
    Engine::Ref<Engine::UIGrid> gdRewards;
};

}  // namespace Zel::Activity::View
