/*
 * Runs the window in which a player picks how many of a good to buy and confirms. A SetGoodData
 * overload stores the good, sets the mode that says which stored fields are valid, and starts the
 * count at 1. Each step of the count then goes through UpdateCountPrice, which hands over to the
 * update routine of that mode to limit the count and write the total. Confirming sends the last
 * limited count along the route of the mode and closes the window. Awake has to run first, since
 * it finds the widgets the other methods write to.
 */
#include "economy/shop/BuyGoodChooseNumView.h"

#include <algorithm>
#include <string>

#include "economy/activity/ActivityController.h"
#include "economy/recharge/RechargeShopController.h"
#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/shop/ShopController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/ResTipsType.h"
#include "items/tips/ResSystemTips.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Shop::View {

using Game::EGameResType;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::enmGoodsSellType;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
// Server time in 100 ns ticks, or 0 without a GameProxy.
int64_t Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicks100NS() : 0;
}
uint64_t Owned(const Game::GameResData& res) {
    return UI::GameResUtil::GetGameResCount(res);
}
// Gives 0 without a GameProxy; UpdateActivityOrGeneric then settles on a count of 1 for a good
// with a price.
uint32_t PlayerDiamonds() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(Game::EBaseResType::Diamond) : 0;
}
}  // namespace

void BuyGoodChooseNumView::Awake() {
    const Engine::UIBinder b(gameObject());
    core = gameObject()->Find("core");
    chooseCountNode = gameObject()->Find("core/chooseCountNode");
    goodIconSpriteRoot = gameObject()->Find("core/goodIconSpriteRoot");
    goodName = b.TryGet<Engine::UILabel>("core/goodName");
    havegoodNum = b.TryGet<Engine::UILabel>("core/havegoodNum");
    goodDes = b.TryGet<Engine::UILabel>("core/goodDes");
    lbAmount = b.TryGet<Engine::UILabel>("core/lbAmount");
    labelCount = b.TryGet<Engine::UILabel>("core/chooseCountNode/labelCount");
    lbAddBtn = b.TryGet<Engine::UILabel>("core/chooseCountNode/btnAddTen/lbAddBtn");
    lbReduceBtn = b.TryGet<Engine::UILabel>("core/chooseCountNode/btnReduceTen/lbReduceBtn");
    totalPriceTitle = b.TryGet<Engine::UILabel>("core/totalPriceTitle");
    costTable = b.TryGet<Engine::UITable>("core/costTable");
    costSprite = b.TryGet<Engine::UISprite>("core/costTable/cost1/costSprite");
    totalPrice = b.TryGet<Engine::UILabel>("core/costTable/cost1/totalPrice");
    costSprite2 = b.TryGet<Engine::UISprite>("core/costTable/cost2/costSprite2");
    totalPrice2 = b.TryGet<Engine::UILabel>("core/costTable/cost2/totalPrice2");
    btnConfim = b.TryGet<Engine::UIButton>("core/btnConfim");
    lbConfim = b.TryGet<Engine::UILabel>("core/btnConfim/label");
    btnCancle = b.TryGet<Engine::UIButton>("core/btnCancle");
    lbCancle = b.TryGet<Engine::UILabel>("core/btnCancle/label");
    Label(lbConfim, Language::GetLanguageById(10610014));
    Label(lbCancle, Language::GetLanguageById(10610015));
    Label(totalPriceTitle, Language::GetLanguageById(10610011));
    Label(lbAddBtn, "+" + std::to_string(m_ten));
    Label(lbReduceBtn, "-" + std::to_string(m_ten));
    // Zero means no confirmation yet, so the first click passes the one-second check in
    // ClickConfimHandler.
    lastClickServerTime = 0;
    // The step size travels in the message. An argument that holds no int counts as a step of
    // m_one.
    auto number = [this](const Engine::MessageArg& a) {
        const int* n = std::get_if<int>(&a);
        return n ? *n : m_one;
    };
    RegisterMessage("ClickAddtionMultipeHandler",
                    [this, number](const Engine::MessageArg& a) { ClickAddtionMultipeHandler(number(a)); });
    RegisterMessage("ClickMinusMultipeHandler",
                    [this, number](const Engine::MessageArg& a) { ClickMinusMultipeHandler(number(a)); });
    RegisterMessage("ClickConfimHandler", [this](const Engine::MessageArg&) { ClickConfimHandler(); });
    RegisterMessage("ClickCancelHandler", [this](const Engine::MessageArg&) { ClickCancelHandler(); });
    // CloseHandler passes this same name to the close animation, so the two strings have to stay
    // equal.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void BuyGoodChooseNumView::BindIcon(const Game::GameResData& res) {
    // The icon view is created on first use and kept; later goods only replace the resource it
    // shows.
    if (!bigView && goodIconSpriteRoot)
        bigView = UI::GameResUtil::GetBaseResBigView(goodIconSpriteRoot.get(), true);
    if (bigView) {
        bigView->isShowCount = true;
        bigView->GameResData(res);
    }
}

void BuyGoodChooseNumView::SetCostSprite(Engine::UISprite* sprite, const Game::GameResData& res) {
    UI::ViewParts::ResIcon(sprite, res);
}

// Works on its own copy of the goods, so the caller's object need not outlive the call. Null
// leaves the window as it was.
void BuyGoodChooseNumView::SetGoodData(const Model::GoodsInfo* goods) {
    if (!goods)
        return;
    mode = Mode::Shop;
    _goodsInfo = *goods;
    const Model::GoodsInfo& g = *_goodsInfo;
    // At most the first two prices are displayed and used to limit the count.
    const auto prices = g.priceTypes();
    const Game::GameResDataForSorting* first = g.resDatas.empty() ? nullptr : &g.resDatas.front();
    // A first resource that needs chips shows the amount owned against the amount required; for
    // others the label is hidden.
    if (first && first->requireChipsCount != 0) {
        Label(havegoodNum, Language::GetLanguageById(10151102, Owned(*first), first->requireChipsCount));
        Show(havegoodNum, true);
    } else {
        Show(havegoodNum, false);
    }
    Show(chooseCountNode.get(), g.CanChooseBuyNum());
    Label(goodName, g.NameWithColor());
    if (!prices.empty())
        SetCostSprite(costSprite.get(), prices.front());
    if (first)
        BindIcon(*first);
    // A base resource has no table row: its description comes from the resource itself.
    if (g.descID != 0)
        Label(goodDes, Language::GetLanguageById(g.descID));
    else
        Label(goodDes, first ? UI::GameResUtil::GetGameResDescWordsId(*first) : std::string());
    Show(lbAmount, g.goodsSellType == enmGoodsSellType::LIMIT_PER_DAY && !g.sale);
    ShowLimitTxt(g.remainCanBuyNum);
    Show(costSprite2, prices.size() > 1);
    Show(totalPrice2, prices.size() > 1);
    if (prices.size() > 1)
        SetCostSprite(costSprite2.get(), prices[1]);
    // The count restarts before the limits are applied, so a count chosen for an earlier good does
    // not carry over.
    currGiftCount = 1;
    UpdateCountPrice();
}

// Keeps the shared pointer, because UpdateRecharge and the confirmation need its shopId and fall
// back on its data later. Null leaves the window unchanged.
void BuyGoodChooseNumView::SetGoodData(std::shared_ptr<Recharge::Model::RechargeShopGoodsInfo> goods) {
    if (!goods)
        return;
    mode = Mode::Recharge;
    _rechargeGoodsInfo = std::move(goods);
    Show(chooseCountNode.get(), true);
    Show(havegoodNum, false);
    // An entry without goods shows a default resource instead of reading the front of an empty
    // list.
    const Game::GameResData good =
        _rechargeGoodsInfo->goods.empty() ? Game::GameResData() : _rechargeGoodsInfo->goods.front();
    Label(goodName, _rechargeGoodsInfo->GoodName());
    Label(goodDes, _rechargeGoodsInfo->GoodDescription());
    BindIcon(good);
    SetCostSprite(costSprite.get(), _rechargeGoodsInfo->basePrice);
    Show(costSprite2, false);
    Show(totalPrice2, false);
    currGiftCount = 1;
    UpdateCountPrice();
}

void BuyGoodChooseNumView::SetGoodData(const Activity::Model::ClientData& row) {
    mode = Mode::Activity;
    _clientData = row;
    _res = row.sources.empty() ? Game::GameResData()
                               : UI::GameResUtil::ConvertGameResDataFromClientSource(row.sources.front());
    _price = row.maxValue;
    // What is left to claim: a getTime of 5 with rewardGot 2 gives 3. Once rewardGot reaches or
    // passes getTime the result is 0, so the subtraction cannot drop below zero.
    _maxNum = row.getTime > row.rewardGot ? row.getTime - row.rewardGot : 0;
    ShowResGood();
}

// The callback is kept until the confirmation, which calls it with the chosen count. `price` is
// the diamond price of one unit.
void BuyGoodChooseNumView::SetGoodData(std::function<void(uint32_t)> callBack, const Game::GameResData& res,
                                       uint32_t maxNum, uint32_t price) {
    mode = Mode::Generic;
    _callBack = std::move(callBack);
    _res = res;
    _maxNum = maxNum;
    _price = price;
    ShowResGood();
}

// An activity row or a generic good: the resource itself, priced in diamonds, up to `_maxNum`.
void BuyGoodChooseNumView::ShowResGood() {
    Show(chooseCountNode.get(), true);
    Show(havegoodNum, false);
    Label(goodName, UI::GameResUtil::GetGameResName(_res));
    SetCostSprite(costSprite.get(),
                  {EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Diamond), 0});
    BindIcon(_res);
    Label(goodDes, UI::GameResUtil::GetGameResDescWordsId(_res));
    ShowLimitTxt(_maxNum);
    Show(costSprite2, false);
    Show(totalPrice2, false);
    currGiftCount = 1;
    UpdateCountPrice();
}

// Depends on `mode`, so the overloads set it before calling this. Recharge goods pick the wording
// by limitType, shop goods have a text only with a daily limit, and the other modes write an empty
// text.
void BuyGoodChooseNumView::ShowLimitTxt(int64_t num) {
    std::string text;
    if (mode == Mode::Recharge && _rechargeGoodsInfo) {
        const uint32_t limitType = _rechargeGoodsInfo->limitType;
        text = Language::GetLanguageById(limitType == 0   ? 10151016
                                         : limitType == 1 ? 10151101
                                                          : 10151106,
                                         num);
    } else if (mode == Mode::Shop && _goodsInfo &&
               _goodsInfo->goodsSellType == enmGoodsSellType::LIMIT_PER_DAY) {
        text = Language::GetLanguageById(10151101, num);
    }
    Label(lbAmount, text);
}

void BuyGoodChooseNumView::ClickAddtionMultipeHandler(int32_t num) {
    // The sum is formed in 64 bits, so a large step cannot overflow before it is cut to MaxCount.
    // Stock and funds are applied afterwards by UpdateCountPrice.
    currGiftCount = static_cast<int32_t>(std::min<int64_t>(int64_t{currGiftCount} + num, MaxCount));
    UpdateCountPrice();
}

void BuyGoodChooseNumView::ClickMinusMultipeHandler(int32_t num) {
    // The count never drops below 1 here: 5 minus a step of 10 gives 1.
    currGiftCount = static_cast<int32_t>(std::max<int64_t>(1, int64_t{currGiftCount} - num));
    UpdateCountPrice();
}

// The update routines dereference the good of their own mode without a check, which holds because
// each overload stores its good before it calls this.
void BuyGoodChooseNumView::UpdateCountPrice() {
    switch (mode) {
        case Mode::Shop:
            UpdateShop();
            break;
        case Mode::Recharge:
            UpdateRecharge();
            break;
        case Mode::Activity:
        case Mode::Generic:
            UpdateActivityOrGeneric();
            break;
        // No good has been set yet, so there is nothing to limit or price.
        case Mode::None:
            break;
    }
    // Laid out last, once the price texts and the visibility of the second price are final.
    if (costTable)
        costTable->Reposition();
}

void BuyGoodChooseNumView::UpdateShop() {
    const Model::GoodsInfo& g = *_goodsInfo;
    const auto prices = g.priceTypes();
    // Only seed, item and base resource prices are counted; a price of another kind leaves the count where it
    // was. A zero price per unit does not limit it.
    auto counted = [](const Game::GameResData& p) {
        return p.eGameResType == EGameResType::Seed || p.eGameResType == EGameResType::ITEM ||
               p.eGameResType == EGameResType::RES;
    };
    // Whole units only: 250 owned at a price of 100 gives 2.
    auto affordable = [](const Game::GameResData& p) -> int64_t {
        return p.count == 0 ? MaxCount : static_cast<int64_t>(Owned(p) / p.count);
    };
    if (!prices.empty() && counted(prices[0]))
        maxGiftCount = affordable(prices[0]);
    // Both prices must be payable, so the scarcer one decides: 7 units by the first and 3 by the
    // second give 3.
    if (prices.size() > 1 && counted(prices[1]))
        maxGiftCount = std::min(maxGiftCount, affordable(prices[1]));
    // The smallest of the wish, the remaining stock and the affordable number wins: 11 wanted, 8
    // left and 2 affordable give 2. The clamp comes last and lifts 0 to 1, so a player who can
    // afford none still sees the price of one unit.
    int64_t count = std::min<int64_t>(currGiftCount, g.remainCanBuyNum);
    count = std::min(count, maxGiftCount);
    count = std::clamp<int64_t>(count, 1, MaxCount);
    // Written back so that the next step and the confirmation start from the limited count, not
    // from the wish.
    currGiftCount = static_cast<int32_t>(count);
    if (prices.size() > 1)
        Label(totalPrice2, std::to_string(uint64_t{prices[1].count} * static_cast<uint64_t>(count)));
    Label(labelCount, std::to_string(count));
    // Widened before multiplying, so a large price times the count does not overflow 32 bits.
    // ClickConfimHandler compares the total of the recharge mode with the amount held, while for
    // shop goods it is display only.
    currGiftPrice = prices.empty() ? 0 : int64_t{prices[0].count} * count;
    Label(totalPrice, std::to_string(currGiftPrice));
    Show(totalPrice2, prices.size() > 1);
}

void BuyGoodChooseNumView::UpdateRecharge() {
    using Recharge::Model::RechargeShopGoodsInfo;
    using Recharge::Model::RechargeShopProxy;
    const RechargeShopProxy* shop = RechargeShopProxy::Instance();
    // The entry is looked up again by shopId on each update, so the limit uses the proxy's present
    // `already` count. If the lookup finds nothing, the entry passed to SetGoodData is used.
    auto current = shop ? shop->GetRechargeShopGoodsInfo(_rechargeGoodsInfo->shopId) : nullptr;
    const RechargeShopGoodsInfo& g = current ? *current : *_rechargeGoodsInfo;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The VIP level selects which purchase limit of the entry applies; it is 0 without a
    // GameProxy.
    const int32_t vip = game ? static_cast<int32_t>(game->GetBaseRes(Game::EBaseResType::VipLevel)) : 0;
    const int64_t limit = g.GetTimesLimitByIndex(vip);
    const int64_t affordable = RechargeShopProxy::GetMaxCount(g);
    // A limit of 5 with 2 already bought leaves 3. If more were bought than the limit now allows,
    // this stays at 0 instead of going negative.
    const int64_t left = std::max<int64_t>(0, limit - int64_t{g.already});
    int64_t count = std::min<int64_t>(currGiftCount, affordable);
    count = std::min(count, left);
    count = std::max<int64_t>(count, 0);
    // The limit text is shown only for entries that have a limit.
    if (limit != RechargeShopGoodsInfo::Unlimited) {
        ShowLimitTxt(left);
        Show(lbAmount, true);
    } else {
        Show(lbAmount, false);
    }
    // With nothing left or nothing affordable the count arrives here as 0 and becomes 1, so the
    // window still prices one unit.
    count = std::clamp<int64_t>(count, 1, MaxCount);
    currGiftCount = static_cast<int32_t>(count);
    Label(labelCount, std::to_string(count));
    // The proxy prices the whole count at once, so it has to be asked after the count is final;
    // the total need not be a unit price times the count.
    currGiftPrice = static_cast<int64_t>(RechargeShopProxy::GetCurrentPrice(g, static_cast<uint32_t>(count)));
    Label(totalPrice, std::to_string(currGiftPrice));
}

void BuyGoodChooseNumView::UpdateActivityOrGeneric() {
    const int64_t remaining = _maxNum;
    // A price of 0 would divide by zero, so a free good is bounded by MaxCount instead. With 350
    // diamonds and a price of 100 this gives 3.
    const int64_t affordable = _price == 0 ? MaxCount : PlayerDiamonds() / _price;
    int64_t count = std::min<int64_t>(currGiftCount, affordable);
    count = std::min(count, remaining);
    count = std::clamp<int64_t>(count, 0, MaxCount);
    ShowLimitTxt(remaining);
    Show(lbAmount, true);
    // Nothing left or too few diamonds gives 0, which is raised to 1. The label, the total and the
    // confirmed count are therefore at least one unit.
    if (count == 0)
        count = 1;
    currGiftCount = static_cast<int32_t>(count);
    Label(labelCount, std::to_string(count));
    currGiftPrice = count * int64_t{_price};
    Label(totalPrice, std::to_string(currGiftPrice));
}

void BuyGoodChooseNumView::ClickConfimHandler() {
    const int64_t now = Now();
    // Clicks within a second of the last accepted one are dropped, which keeps a double tap from
    // sending two requests. Dropped clicks do not move the stored time, so steady tapping gets
    // through again once the second is over.
    if (lastClickServerTime != 0 && now - lastClickServerTime < Game::GameProxy::TicksPerSecond)
        return;
    lastClickServerTime = now;
    // Nothing is refused here: the shop request shows the lack-of-resource tip, the server judges the rest.
    const uint32_t count = static_cast<uint32_t>(currGiftCount);
    switch (mode) {
        case Mode::Shop:
            if (auto* c = Controller::ShopController::Instance())
                c->SendBuyGoodRequest(*_goodsInfo, count);
            // Closes without waiting for the server's answer.
            CloseHandler();
            return;
        case Mode::Recharge: {
            const Game::GameResData& base = _rechargeGoodsInfo->basePrice;
            const Game::GameProxy* game = Game::GameProxy::Instance();
            // Only diamond and gold totals are compared with the amount held. With 200 held and a
            // total of 300, the lack tip appears and no purchase is sent; entries in other
            // currencies go straight to the controller.
            const bool counted = base.subId == static_cast<uint32_t>(Game::EBaseResType::Diamond) ||
                                 base.subId == static_cast<uint32_t>(Game::EBaseResType::Gold);
            const int64_t held = game ? game->GetBaseRes(static_cast<Game::EBaseResType>(base.subId)) : 0;
            if (counted && held < currGiftPrice)
                ResSystemTips::ResSystemTips::ShowResTips(EGameResType::RES, base.subId,
                                                          Game::ResTipsType::Lack, std::nullopt);
            else if (auto* c = Recharge::Controller::RechargeShopController::Instance())
                c->BuyRechargeShopGoods(_rechargeGoodsInfo->shopId, count);
            CloseHandler();
            return;
        }
        case Mode::Activity: {
            // The row is copied because the answer to the dialog can come after this window has
            // closed. The lambda captures this copy and the count, and must not capture `this`.
            const Activity::Model::ClientData row = *_clientData;
            UI::Alert::ConfirmWithClose(
                "", Language::GetLanguageById(135000025),
                [row, count] {
                    if (auto* c = Activity::Controller::ActivityController::Instance())
                        c->RequestActivityReward(row.id, row.i, "", count);
                },
                {});
            // Skips the close animation, unlike the other modes, as the confirmation dialog takes
            // over.
            RealClose();
            return;
        }
        case Mode::Generic:
            // An empty callback is allowed; the window then just closes.
            if (_callBack)
                _callBack(count);
            CloseHandler();
            return;
        case Mode::None:
            CloseHandler();
            return;
    }
}

void BuyGoodChooseNumView::CloseHandler() {
    // The animation is given the "RealClose" message registered in Awake to finish the closing.
    // Without a core node there is nothing to animate, so the window closes directly.
    if (core)
        UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    else
        RealClose();
}

void BuyGoodChooseNumView::RealClose() {
    // Closing goes by path, so the manager's window at that path must be this one. Otherwise a
    // late call from an old instance could close a newer window opened under the same path.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Shop::View
