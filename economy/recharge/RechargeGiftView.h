/*
 * Declares a quantity dialog whose click handlers come down to AddCount, MinusCount, the confirm
 * step or closing. The caller passes the good through the GoodsInfo setter once the widgets are
 * bound, since that setter draws into them.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Recharge::View {

// The gift quantity dialog: a number of one good paid with diamonds, cut to the purchases left.
class RechargeGiftView final : public UI::BaseView {
    ZEL_COMPONENT(RechargeGiftView)

public:
    static constexpr const char* PrefabPath = "ui/recharge_shop/recharge_gift_view";
    static constexpr uint32_t WordConfirm = 10610014;
    static constexpr uint32_t WordCancel = 10610015;
    static constexpr uint32_t WordTotal = 10610011;
    static constexpr uint32_t WordLeft = 10610010;
    static constexpr uint32_t WordNoVipLeft = 10610025;
    static constexpr uint32_t WordRaiseVip = 10610019;

    // Null until the setter has been given a good.
    const std::shared_ptr<Model::RechargeShopGoodsInfo>& GoodsInfo() const { return m_goods; }
    void GoodsInfo(std::shared_ptr<Model::RechargeShopGoodsInfo> good);
    void ClickAdditionHandler() { AddCount(1); }
    void AddCount(int n);
    void ClickMinusHandler() { MinusCount(1); }
    void MinusCount(int n);
    void ClickAddtionMultipeHandler() { AddCount(10); }
    void ClickMinusMultipeHandler() { MinusCount(10); }
    void ClickConfimHandler();
    void ClickCancleHandler() { ClickClose(); }
    void CloseHandler() { ClickClose(); }
    int CurrGiftCount() const { return currGiftCount; }
    int CurrGiftPrice() const { return currGiftPrice; }

    // Bound by name in InitFixedObjects; a child that is not found leaves its reference null, so
    // check before use.
    Engine::Ref<Engine::UILabel> giftName, giftDesc, purchaseCount, todayPurchaseCount, totalPriceTitle,
        totalPrice, lbAddBtn, lbReduceBtn;
    Engine::Ref<Engine::SceneObject> giftIconRoot, btnConfim, btnCancle;
    Engine::Ref<Engine::UISprite> purchaseNeedResIcon;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void UpdateCountAndPrice();

    // Shared ownership keeps the good alive while the dialog holds it; its limit and purchases
    // made are read again on each count change.
    std::shared_ptr<Model::RechargeShopGoodsInfo> m_goods;
    // The good's first goods entry: what the dialog shows and buys.
    Game::GameResData res;
    // At least 1 while a purchase is left, and 0 when none is, even though the label then shows 1.
    int currGiftCount = 1;
    // Total for the count on show, in diamonds, set anew by each UpdateCountAndPrice.
    int currGiftPrice = 0;
    // Plain pointer to the icon made under giftIconRoot; this class does not delete it.
    UI::GameResBigView* m_icon = nullptr;
};

}  // namespace Zel::Recharge::View
