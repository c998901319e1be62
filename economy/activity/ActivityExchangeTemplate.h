#pragma once

#include <optional>

#include "economy/activity/ClientData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::Activity::View {

// One exchange row: the costs of one exchange, the items it gives, the exchanges left of its limit and the
// button. Parts "equal", "m_labelExchange", "m_labelBuyCount", "m_labelAlreadyExchange", "m_btnExchange",
// "spriteArrows", "m_grid" (costs), "m_gridReward"; the button binds ClickBuy.
class ActivityExchangeTemplate final : public Engine::Component {
    ZEL_COMPONENT(ActivityExchangeTemplate)

public:
    static constexpr uint32_t WordEqual = 137000140;
    static constexpr uint32_t WordExchange = 137000045;
    static constexpr uint32_t WordExchanged = 137000028;
    static constexpr uint32_t WordCostsMissing = 100;
    static constexpr uint32_t WordLimitUsed = 10181025;
    static constexpr float IconStep = 90;

    Engine::Ref<Engine::UILabel> equal, m_labelExchange, m_labelBuyCount, m_labelAlreadyExchange;
    Engine::Ref<Engine::SceneObject> m_btnExchange, spriteArrows;
    Engine::Ref<Engine::UIGrid> m_grid, m_gridReward;

    void SetData(const Model::ClientData& row);
    void ClickBuy();

protected:
    void Awake() override;

private:
    uint32_t m_id = 0;
    uint32_t m_index = 0;
    std::optional<Model::ClientData> m_clientData;
};

}  // namespace Zel::Activity::View
