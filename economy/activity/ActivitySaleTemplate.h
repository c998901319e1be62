#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ClientData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Recharge::Model {
class RechargeShopGoodsInfo;
}

namespace Zel::Activity::View {

// A sale row of the choice list (types 10, 11 and 61): what one purchase costs, what is left of the row's
// limit, the rewards and the buy button (ClickBuy): the shop's count chooser (10), the choose-one dialog (11)
// or a platform payment of the row's recharge good, once a second at most (61). Parts "m_labelBuyCount",
// "m_labelDiamond", "m_spriteDiamond", "m_labelTitle", "YNCostSprite", "YNCostLabel", "m_gridReward".
class ActivitySaleTemplate final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivitySaleTemplate)

public:
    Engine::Ref<Engine::UILabel> m_labelBuyCount, m_labelDiamond, m_labelTitle, YNCostLabel;
    Engine::Ref<Engine::UISprite> m_spriteDiamond, YNCostSprite;
    Engine::Ref<Engine::UIGrid> m_gridReward;
    std::shared_ptr<Recharge::Model::RechargeShopGoodsInfo> GoodsInfo;

    void SetData(const Model::ClientData& row, uint32_t type);
    void ClickBuy();
    // Purchases left of a row's limit, never below 0.
    static uint32_t LeftOf(const Model::ClientData& row);
    // The counts the choose-one dialog offers: 1 up to what is left and what the diamonds pay for, at least
    // 1; a free row is bound by its limit alone.
    static int32_t ChooseMax(const Model::ClientData& row, uint32_t diamonds);

protected:
    void BindRow() override;

private:
    void SendChoice(int32_t index, int32_t count);

    uint32_t m_id = 0;
    uint32_t m_index = 0;
    uint32_t m_diamond = 0;
    uint32_t m_type = 0;
    std::optional<Model::ClientData> m_clientData;
    PaymentGuard m_pay;
};

}  // namespace Zel::Activity::View
