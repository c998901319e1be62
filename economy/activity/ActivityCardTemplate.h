#pragma once

#include <cstdint>

#include "economy/activity/ActivityProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::View {

// One card of the month-card page: the card's goods, whether it is bought, the days left and today's reward.
// Parts "textBg", "cardIcon", "cardTitleLabel", "cardDescLabel", "resNum1", "resNum2", "cardReceiveBtn" with
// "cardBtnLabel", "cardAlreadyReceivedLabel", "NoCardTemplete", "JinzhuanSprite", "priceIconSprite",
// "costLabel", "YNCostSprite", "YNCostLabel", "detailLabel". The page handles the button.
class ActivityCardTemplate final : public Engine::Component {
    ZEL_COMPONENT(ActivityCardTemplate)

public:
    static constexpr uint32_t WordCardDetail2 = 137010010;
    static constexpr uint32_t WordTitle1 = 137010002;
    static constexpr uint32_t WordTitle2 = 137010003;
    static constexpr uint32_t WordTitle3 = 137010020;
    static constexpr uint32_t WordBoughtDesc = 137010007;
    static constexpr uint32_t WordClaim = 137010004;
    static constexpr uint32_t WordReceived = 137010013;
    static constexpr uint32_t WordDaysLeft = 137010009;
    static constexpr uint32_t WordNotBought = 137010006;
    static constexpr uint32_t WordCardDays = 137010008;

    Engine::Ref<Engine::SceneObject> cardIcon, cardReceiveBtn, cardAlreadyReceivedLabel, NoCardTemplete;
    Engine::Ref<Engine::UILabel> cardTitleLabel, cardDescLabel, resNum1, resNum2, cardBtnLabel, costLabel,
        YNCostLabel, detailLabel;
    Engine::Ref<Engine::UISprite> JinzhuanSprite, priceIconSprite, YNCostSprite;
    Engine::Ref<Engine::UITexture> textBg;
    Engine::Ref<Engine::SceneObject> bigView;
    Model::ActivityProxy::CardGoods mShopGoodsInfo;
    uint8_t SortingOrder = 0;
    uint32_t ServerIndex = 0;

    // Only the card slots 1 to 3 exist; any other index is logged and leaves the card as it was.
    void SetData(uint32_t index, uint32_t activityId);

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
