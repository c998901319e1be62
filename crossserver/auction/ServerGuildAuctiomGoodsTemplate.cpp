/*
 * Draws one auction lot and turns its two buttons into dialogs. Awake binds the widgets and
 * subscribes to the proxy's refresh event, SetGoodsInfo then stores and draws a lot, and
 * RefreshCurrentPrice writes later updates into that same shared object before redrawing the price
 * and the outbid notice. The button handlers send no bid themselves: they open a dialog for the
 * stored lot, chosen with the help of the proxy's isOpenMyAuctionGoods flag.
 */
#include "crossserver/auction/ServerGuildAuctiomGoodsTemplate.h"

#include "crossserver/auction/ServerGuildAuctionChangeView.h"
#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/auction/ServerGuildAuctionTipsView.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "protocol/proto/cross_guild.pb.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::ServerGuildAuction::View {

using Model::ServerGuildAuctionProxy;
using Model::TipsType;
using ServerGuild::View::SetWord;

namespace {
using UI::ViewParts::Label;
}  // namespace

void ServerGuildAuctiomGoodsTemplate::Awake() {
    Engine::UIBinder parts(gameObject());
    goodsTrans = gameObject()->Find("goodsTrans");
    goodsName = parts.TryGet<Engine::UILabel>("goodsName");
    goodsName2 = parts.TryGet<Engine::UILabel>("goodsName2");
    beExceededLable = parts.TryGet<Engine::UILabel>("beExceeded");
    costSprite[0] = parts.TryGet<Engine::UISprite>("current/cost");
    costSprite[1] = parts.TryGet<Engine::UISprite>("fix/cost");
    currentPriceLable = parts.TryGet<Engine::UILabel>("current/Label");
    fixPriceLable = parts.TryGet<Engine::UILabel>("fix/Label");
    btnChangePriceSprite = parts.TryGet<Engine::UISprite>("btnBid");
    btnChanegPricaeLable = parts.TryGet<Engine::UILabel>("btnBid/Label");
    btnBuyFixPrice = parts.TryGet<Engine::UILabel>("btnBuy/Label");
    RegisterMessage("BidPrice", [this](const Engine::MessageArg&) { BidPrice(); });
    RegisterMessage("BuyFixPrice", [this](const Engine::MessageArg&) { BuyFixPrice(); });
    // The event carries no target, so a status reaches every subscribed lot and
    // RefreshCurrentPrice has to filter by id. OnDestroy must undo this subscription, or the event
    // would keep a handler on a destroyed component.
    if (auto* p = ServerGuildAuctionProxy::Instance())
        p->RefreshGoodsTemplateHandle.Add(this, &ServerGuildAuctiomGoodsTemplate::RefreshCurrentPrice);
}

void ServerGuildAuctiomGoodsTemplate::OnDestroy() {
    if (auto* p = ServerGuildAuctionProxy::Instance())
        p->RefreshGoodsTemplateHandle.Remove(this, &ServerGuildAuctiomGoodsTemplate::RefreshCurrentPrice);
}

// A null lot is stored too: the widgets keep their last content, but refreshes and both buttons do
// nothing until a real lot is set.
void ServerGuildAuctiomGoodsTemplate::SetGoodsInfo(const std::shared_ptr<Model::AuctionHouseGoods>& goods) {
    thisGoods = goods;
    if (!goods)
        return;
    const auto* p = ServerGuildAuctionProxy::Instance();
    const Model::AuctionGoodsAttr& attr = goods->auctionGoodsAttr;
    if (goodsTrans) {
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(goodsTrans.get());
        if (icon) {
            icon->isShowCount = true;
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->GameResData(attr.goods);
            icon->gameObject()->localScale({0.8f, 0.8f, 0.8f});
        }
    }
    // The caption follows the same flag that BidPrice branches on, so text and dialog agree.
    // Without a proxy the second text is used.
    SetWord(btnChanegPricaeLable, p && p->isOpenMyAuctionGoods ? 19384026 : 19384016);
    SetWord(btnBuyFixPrice, 19384017);
    SetWord(beExceededLable, 19384028);
    CheckIsShowBeExceededLable(goods->auctionStatus.isBeExceeded);
    const std::string name = UI::GameResUtil::GetGameResName(attr.goods);
    Label(goodsName, name);
    Label(goodsName2, name);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // The current and the fixed price are in the same currency, so both icons get the same sprite.
    for (const auto& sprite : costSprite)
        if (sprite) {
            if (ui)
                sprite->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(attr.coust)));
            sprite->spriteName(UI::GameResUtil::GetGameResIcon(attr.coust));
        }
    // A current price of 0 falls back to the base price: with a base of 500 the label reads 500 at
    // first, and 550 once the current price is 550.
    const uint32_t current = goods->auctionStatus.currentPrice;
    Label(currentPriceLable, std::to_string(current != 0 ? current : attr.basePrice));
    Label(fixPriceLable, std::to_string(attr.fixPrice));
}

// The notice and goodsName swap places, so just one of them is visible. goodsName2 is not touched
// here.
void ServerGuildAuctiomGoodsTemplate::CheckIsShowBeExceededLable(bool outbid) {
    if (beExceededLable)
        beExceededLable->gameObject()->SetActive(outbid);
    if (goodsName)
        goodsName->gameObject()->SetActive(!outbid);
    if (btnChangePriceSprite)
        btnChangePriceSprite->spriteName(outbid ? btnSpriteName2 : btnSpriteName);
}

void ServerGuildAuctiomGoodsTemplate::RefreshCurrentPrice(const Protocol::AuctionGoodsStatus& status,
                                                          bool isMyBid) {
    if (!thisGoods || thisGoods->auctionGoodsAttr.id != status.id())
        return;
    // The proxy's myPrice and the ownership flag go into the lot before the status is merged, so
    // RefreshAuctionStatus already works with my new bid.
    if (isMyBid) {
        if (const auto* p = ServerGuildAuctionProxy::Instance())
            thisGoods->myPrice = p->myPrice;
        thisGoods->isMyGoods = true;
    }
    thisGoods->RefreshAuctionStatus(status);
    Label(currentPriceLable, std::to_string(thisGoods->auctionStatus.currentPrice));
    CheckIsShowBeExceededLable(thisGoods->auctionStatus.isBeExceeded);
}

// Takes down the whole object and this component with it, so a caller must not use its pointer
// afterwards.
void ServerGuildAuctiomGoodsTemplate::RemoveObject() {
    Engine::SceneObject::DestroyImmediate(gameObject());
}

// In the list of my own lots the button leads to the raise dialog. Elsewhere it opens the tips
// dialog, with BidOffer picking which kind of offer it shows.
void ServerGuildAuctiomGoodsTemplate::BidPrice() {
    const auto* p = ServerGuildAuctionProxy::Instance();
    if (!thisGoods || !p)
        return;
    if (p->isOpenMyAuctionGoods)
        ServerGuildAuctionChangeView::Open(thisGoods);
    else
        ServerGuildAuctionTipsView::Open(thisGoods, ServerGuildAuctionProxy::BidOffer(*thisGoods));
}

// Both cases open the tips dialog; the flag only decides which type it gets.
void ServerGuildAuctiomGoodsTemplate::BuyFixPrice() {
    const auto* p = ServerGuildAuctionProxy::Instance();
    if (!thisGoods || !p)
        return;
    ServerGuildAuctionTipsView::Open(thisGoods,
                                     p->isOpenMyAuctionGoods ? TipsType::BuyForFixPrice : TipsType::FirstFix);
}

}  // namespace Zel::ServerGuildAuction::View
