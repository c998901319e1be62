/*
 * Lets the player choose how many of one good to buy and sends the purchase. GoodsInfo sets the
 * good and starts the count at 1; the plus and minus handlers change currGiftCount and then run
 * UpdateCountAndPrice, which cuts it to the purchases left and redraws count and price.
 * ClickConfimHandler relies on the count and price from that last update, where a count of 0 means
 * that nothing is left to buy.
 */
#include "economy/recharge/RechargeGiftView.h"

#include <algorithm>

#include "economy/recharge/RechargeShopController.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/recharge/RechargeShopView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/ResTipsType.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/RechargeTipsView.h"

namespace Zel::Recharge::View {

using GameBase::Language::Language;

namespace {
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
// Without a game proxy the player counts as VIP level 0, which then selects the purchase limit.
int32_t VipLevel() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? static_cast<int32_t>(game->GetBaseRes(Game::EBaseResType::VipLevel)) : 0;
}
}  // namespace

void RechargeGiftView::InitFixedObjects() {
    core = gameObject()->Find("core");
    const Engine::UIBinder parts(gameObject());
    giftName = parts.TryGet<Engine::UILabel>("core/giftName");
    giftDesc = parts.TryGet<Engine::UILabel>("core/giftDesc");
    giftIconRoot = gameObject()->Find("core/giftIconRoot");
    purchaseCount = parts.TryGet<Engine::UILabel>("core/purchaseCount");
    todayPurchaseCount = parts.TryGet<Engine::UILabel>("core/todayPurchaseCount");
    totalPriceTitle = parts.TryGet<Engine::UILabel>("core/totalPriceTitle");
    totalPrice = parts.TryGet<Engine::UILabel>("core/totalPrice");
    purchaseNeedResIcon = parts.TryGet<Engine::UISprite>("core/purchaseNeedResIcon");
    btnConfim = gameObject()->Find("core/btnConfim");
    btnCancle = gameObject()->Find("core/btnCancle");
    lbAddBtn = parts.TryGet<Engine::UILabel>("core/lbAddBtn");
    lbReduceBtn = parts.TryGet<Engine::UILabel>("core/lbReduceBtn");
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    RegisterMessage("ClickAdditionHandler", [this](const Engine::MessageArg&) { ClickAdditionHandler(); });
    RegisterMessage("ClickMinusHandler", [this](const Engine::MessageArg&) { ClickMinusHandler(); });
    RegisterMessage("ClickAddtionMultipeHandler",
                    [this](const Engine::MessageArg&) { ClickAddtionMultipeHandler(); });
    RegisterMessage("ClickMinusMultipeHandler",
                    [this](const Engine::MessageArg&) { ClickMinusMultipeHandler(); });
    RegisterMessage("ClickConfimHandler", [this](const Engine::MessageArg&) { ClickConfimHandler(); });
    RegisterMessage("ClickCancleHandler", [this](const Engine::MessageArg&) { ClickCancleHandler(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
}

void RechargeGiftView::OnStartProc() {
    UI::UIUtil::SetText(btnConfim.get(), Language::GetLanguageById(WordConfirm));
    UI::UIUtil::SetText(btnCancle.get(), Language::GetLanguageById(WordCancel));
    SetText(totalPriceTitle.get(), Language::GetLanguageById(WordTotal));
    // These texts have to match the step of 10 that the two multiple-click handlers pass to
    // AddCount and MinusCount.
    SetText(lbAddBtn.get(), "+10");
    SetText(lbReduceBtn.get(), "-10");
}

void RechargeGiftView::GoodsInfo(std::shared_ptr<Model::RechargeShopGoodsInfo> good) {
    m_goods = std::move(good);
    if (!m_goods || m_goods->goods.empty())
        return;
    res = m_goods->goods.front();
    SetText(giftName.get(), m_goods->GoodName());
    SetText(giftDesc.get(), m_goods->GoodDescription());
    // The icon is created once and reused, so setting another good refreshes it and does not stack
    // a second one under the root.
    if (!m_icon && giftIconRoot)
        m_icon = UI::GameResUtil::GetBaseResBigView(giftIconRoot.get());
    if (m_icon)
        m_icon->GameResData(res);
    GoodTemplateView::SetPriceIcon(purchaseNeedResIcon.get(), *m_goods);
    // Reset so that a quantity chosen for an earlier good does not carry over; the update below
    // may still cut it to 0.
    currGiftCount = 1;
    UpdateCountAndPrice();
}

// No upper bound is checked here, as the update applies it: count 5 plus 10 is 15, which becomes 8
// when 8 purchases are left.
void RechargeGiftView::AddCount(int n) {
    currGiftCount += n;
    UpdateCountAndPrice();
}

// Stops at 1, so count 5 minus 10 gives 1 and not -5. The update can still turn that 1 into 0 when
// no purchase is left.
void RechargeGiftView::MinusCount(int n) {
    currGiftCount = std::max(1, currGiftCount - n);
    UpdateCountAndPrice();
}

void RechargeGiftView::UpdateCountAndPrice() {
    if (!m_goods)
        return;
    const int32_t limit = m_goods->GetTimesLimitByIndex(VipLevel());
    // Subtracted in 64 bits so that the result cannot wrap. It may be negative when more was
    // bought than the present limit allows.
    const int64_t left = static_cast<int64_t>(limit) - m_goods->already;
    // std::clamp needs its lower bound not above its upper one, so a negative left is raised to 0
    // first; left -2 gives count 0.
    currGiftCount = static_cast<int>(std::clamp<int64_t>(currGiftCount, 0, std::max<int64_t>(left, 0)));
    if (Engine::UILabel* today = todayPurchaseCount.get()) {
        const bool limited = limit != Model::RechargeShopGoodsInfo::Unlimited;
        today->gameObject()->SetActive(limited);
        if (limited)
            today->text(Language::GetLanguageById(WordLeft, std::max<int64_t>(left, 0)));
    }
    // With nothing left, the count is raised to 1 just for drawing, so the dialog shows the price
    // of one piece and not a total for none. It goes back to 0 at the end, which is what the
    // confirm handler tests. Limit 3 with 3 already bought shows 1, yet CurrGiftCount() returns 0.
    const bool noneLeft = currGiftCount == 0;
    if (noneLeft)
        currGiftCount = 1;
    SetText(purchaseCount.get(), std::to_string(currGiftCount));
    // The price is held in an int, so a larger total is cut to INT32_MAX before the cast.
    currGiftPrice = static_cast<int>(std::min<uint64_t>(
        Model::RechargeShopProxy::GetCurrentPrice(*m_goods, static_cast<uint32_t>(currGiftCount)),
        INT32_MAX));
    SetText(totalPrice.get(), std::to_string(currGiftPrice));
    if (noneLeft)
        currGiftCount = 0;
}

void RechargeGiftView::ClickConfimHandler() {
    if (!m_goods)
        return;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (currGiftCount > 0) {
        const uint32_t diamonds = game ? game->GetBaseRes(Game::EBaseResType::Diamond) : 0;
        // The price only decides between request and tip here; the request itself carries just the
        // shop id and the count.
        if (diamonds >= static_cast<uint32_t>(currGiftPrice)) {
            if (auto* c = Controller::RechargeShopController::Instance())
                c->BuyRechargeShopGoods(m_goods->ShopId(), static_cast<uint32_t>(currGiftCount));
        } else {
            Game::GameResData need;
            need.eGameResType = Game::EGameResType::RES;
            need.subId = static_cast<uint32_t>(Game::EBaseResType::Diamond);
            // The tip gets the full price, not the shortfall: with 100 diamonds and a price of 300
            // it is given 300.
            need.count = static_cast<uint32_t>(currGiftPrice);
            UI::UIUtil::ShowResTips(need, Game::ResTipsType::Lack);
        }
    } else if (game && game->ShowVip()) {
        // Reached when the count is 0: the player is pointed to a higher VIP level if the VIP
        // feature is shown, and otherwise just told that nothing is left.
        Tips::View::RechargeTipsView::Open(Language::GetLanguageById(WordRaiseVip));
    } else {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoVipLeft));
    }
    ClickClose();
}

}  // namespace Zel::Recharge::View
