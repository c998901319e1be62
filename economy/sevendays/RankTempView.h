#pragma once

#include <cstdint>

#include "economy/sevendays/SevenDaysRankData.h"
#include "economy/sevendays/SevendaysElement.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::SevendaysAward::View {

// One row of a day's seven-day ranking: rank badge, portrait or guild icon, name, and the value line or the
// VIP digits by the ranking's display kind.
class RankTempView final : public Engine::Component {
    ZEL_COMPONENT(RankTempView)

public:
    void SetData(const Model::SevenDayRankElement& sevenDayRank, uint32_t curDay,
                 const Model::SevenDaysRankData& curSevenDayData);
    static void SetVIPLevelSprite(uint32_t level, Engine::UISprite* decadeSprite,
                                  Engine::UISprite* unitSprite);

protected:
    void Awake() override;

private:
    void Bind();

    bool m_bound = false;
    Engine::Ref<Engine::UISprite> m_spRank, m_spHead, m_spGuildIcon, m_spStar, m_spVip, m_vipLevelUnit,
        m_vipLevelDecade;
    Engine::Ref<Engine::UILabel> m_lbName, m_lbLevel;
};

}  // namespace Zel::SevendaysAward::View
