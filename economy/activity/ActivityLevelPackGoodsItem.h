#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "economy/activity/ActivityCommonListItemTemplate.h"
#include "economy/activity/ClientData.h"
#include "economy/shop/GoodsInfo.h"

namespace Engine {
class UIGrid;
class UISprite;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Activity::View {

// One goods of the level pack in front: what it gives, its price, the purchases left and the buy button
// (the shop's quantity chooser buys it). Parts "m_labelDiamond", "m_spriteDiamond", "m_labelReward",
// "m_lableDiscount", "m_spriteAlreadyGet", "m_labelBuyCount", "grid" and the base's button parts; the button
// binds ClickBuy.
class ActivityLevelPackGoodsItem final : public ActivityCommonListItemTemplate {
    ZEL_COMPONENT(ActivityLevelPackGoodsItem)

public:
    static constexpr uint32_t WordBuy = 137000090;
    static constexpr uint32_t WordBought = 137000093;
    static constexpr uint32_t WordNotReached = 137000026;
    static constexpr uint32_t WordLeft = 137000128;
    static constexpr uint32_t WordDiscount = 10151103;
    static constexpr uint32_t WordConfirm = 135000025;

    Engine::Ref<Engine::UILabel> m_labelDiamond, m_labelReward, m_lableDiscount, m_labelBuyCount;
    Engine::Ref<Engine::UISprite> m_spriteDiamond;
    Engine::Ref<Engine::SceneObject> m_spriteAlreadyGet;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<UI::GameResBigView> resBigView;
    uint32_t m_id = 0;
    uint32_t m_index = 0;
    uint32_t m_type = 0;
    std::vector<Protocol::ClientSource> m_listSources;
    std::optional<Shop::Model::GoodsInfo> goodsInfo;

    // A goods of the activity shop, or none (logged, the row shows no goods), and its activity row.
    void SetInfo(const Shop::Model::GoodsInfo* goods, const Model::ClientData& row);
    void ClickBuy();
    // Claims the row's reward of choice `index` with `count` once the player confirms.
    void SendAwardInfo(int32_t index, int32_t count);

protected:
    void BindRow() override;
};

}  // namespace Zel::Activity::View
