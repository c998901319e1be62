#pragma once

#include <cstdint>
#include <memory>

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ActivityPages.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Activity::View {

// The guild-gift page: tiers bought one after another with money, each giving the buyer and the guild's
// members rewards, each on sale until its day ends. Parts "lbPrice", "lbTimer", "spriteTimer", "lbAllGot",
// "btnRecharge", "btnReceive", "gridMine", "gridMembers", "lbMembers", "lbSubDesc".
class ActivityGuildGiftView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityGuildGiftView)

public:
    // The tier the page shows and its good.
    struct Tier {
        uint32_t m = 0;  // the tier shown
        uint32_t goodsId = 0;
        bool allBought = false;
        bool claimable = false;
        int64_t end = 0;  // server second the tier's sale ends; 0 when all are bought
    };

    Engine::Ref<Engine::UILabel> lbPrice, lbTimer, lbAllGot, lbMembers, lbSubDesc, YNCostLabel;
    Engine::Ref<Engine::UISprite> spPrice, YNCostSprite;
    Engine::Ref<Engine::SceneObject> spriteTimer, btnRecharge, btnReceive;
    Engine::Ref<Engine::UIGrid> gridMine, gridMembers;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickBuy();
    // The tier to buy next, never past the last tier the activity holds.
    static Tier TierOf(const Protocol::ClientActivity& data, bool yuan);
    const Tier& CurrentTier() const { return m_tier; }

protected:
    void Awake() override;

private:
    void UpdateTimer();

    Tier m_tier;
    std::shared_ptr<Recharge::Model::RechargeShopGoodsInfo> m_goods;
    PaymentGuard m_pay;
};

}  // namespace Zel::Activity::View
