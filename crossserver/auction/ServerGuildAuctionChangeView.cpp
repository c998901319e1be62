/*
 * Runs the dialog for raising or abandoning a bid on one lot. Open shows the prefab and hands it
 * the lot; the percentage buttons and the typed amount each become a BidDecision from the proxy's
 * checks, which Carry passes to ApplyBid. Results come back through the proxy's events, which
 * refresh the price, switch between the outbid and highest-bidder states, or close the dialog. The
 * lot is shared with whoever opened the dialog, so changes made here show up there too.
 */
#include "crossserver/auction/ServerGuildAuctionChangeView.h"

#include "crossserver/auction/ServerGuildAuctionTipsView.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "protocol/proto/cross_guild.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/KeyboardMover.h"

namespace Zel::ServerGuildAuction::View {

using GameBase::Language::Language;
using Model::ServerGuildAuctionProxy;
using Model::TipsType;
using ServerGuild::View::SetWord;

// Returns null when there is no UI manager, the prefab can't be opened or the component isn't
// found. The lot is set only after opening, because SetChangeGoodsInfo fills the widgets that
// Awake binds.
ServerGuildAuctionChangeView* ServerGuildAuctionChangeView::Open(
    const std::shared_ptr<Model::AuctionHouseGoods>& goods) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || !ui->Open(m_strPrefabPath))
        return nullptr;
    auto* view = ui->Get<ServerGuildAuctionChangeView>(m_strPrefabPath);
    if (view)
        view->SetChangeGoodsInfo(goods);
    return view;
}

void ServerGuildAuctionChangeView::Awake() {
    Engine::UIBinder parts(gameObject());
    Core = gameObject()->Find("core");
    titleLable = parts.TryGet<Engine::UILabel>("core/title");
    goodsTrans = gameObject()->Find("core/goodsTrans");
    goodsName = parts.TryGet<Engine::UILabel>("core/goodsName");
    beExceededLable = parts.TryGet<Engine::UILabel>("core/beExceeded");
    hightestTipsLable = parts.TryGet<Engine::UILabel>("core/highest");
    currentPriceTitle = parts.TryGet<Engine::UILabel>("core/currentTitle");
    currentPriceLable = parts.TryGet<Engine::UILabel>("core/current");
    costSprite = parts.TryGet<Engine::UISprite>("core/cost");
    btnAddTenLable = parts.TryGet<Engine::UILabel>("core/btnAddTen/Label");
    btnAddFiftyLable = parts.TryGet<Engine::UILabel>("core/btnAddFifty/Label");
    btnAbandon = gameObject()->Find("core/btnAbandon");
    btnAbandonLable = parts.TryGet<Engine::UILabel>("core/btnAbandon/Label");
    btnFreeAddLable = parts.TryGet<Engine::UILabel>("core/btnFreeAdd/Label");
    inpFreeAdd = parts.TryGet<Engine::UIInput>("core/inpFreeAdd");
    bottomTipsLable = parts.TryGet<Engine::UILabel>("core/bottomTips");
    RegisterMessage("CkickAddTenPercent", [this](const Engine::MessageArg&) { CkickAddTenPercent(); });
    RegisterMessage("CkickAddFiftyPercent", [this](const Engine::MessageArg&) { CkickAddFiftyPercent(); });
    RegisterMessage("CkickAddFree", [this](const Engine::MessageArg&) { CkickAddFree(); });
    RegisterMessage("ClickAbandon", [this](const Engine::MessageArg&) { ClickAbandon(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });

    UI::KeyboardMover::Do(gameObject());
    // Each handler added here is removed again in OnDestroy; keep the two lists in step when
    // adding one.
    if (auto* p = ServerGuildAuctionProxy::Instance()) {
        p->ReMoveGoodsTemplateHandle.Add(this, &ServerGuildAuctionChangeView::RefreshGoodsIsFinished);
        p->RefreshGoodsTemplateHandle.Add(this, &ServerGuildAuctionChangeView::RefreshCurrentPrice);
        p->AbandonBidtHandle.Add(this, &ServerGuildAuctionChangeView::CloseHandler);
        p->CloseAllAuctionViewtHandle.Add(this, &ServerGuildAuctionChangeView::CloseHandler);
    }
    // Being removed from the guild closes the dialog at once through RealClose, while the auction
    // events go through CloseHandler and its animation.
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Add(this, &ServerGuildAuctionChangeView::RealClose);
    const Game::GameData& data = Game::GameData::GetGameData();
    // Both percentages come from the game data, so the actual steps may differ from what the field
    // names suggest.
    tenPercent = data.addPercent1;
    fiftyPercent = data.addPercent2;

    // Placing the hint is no edit of the player's.
    isInput = true;
    SetWord(titleLable, 19384027);
    SetWord(beExceededLable, 19384028);
    SetWord(hightestTipsLable, 19384015);
    SetWord(currentPriceTitle, 19384029);
    SetWord(btnAddTenLable, 19384031);
    SetWord(btnAddFiftyLable, 19384032);
    SetWord(btnAbandonLable, 19384034);
    SetWord(btnFreeAddLable, 19384035);
    SetWord(bottomTipsLable, 19384037);
    if (inpFreeAdd) {
        // The listener is attached before the hint is written, so that write can itself reach
        // CheckIsInput and set the flag.
        inpFreeAdd->onChange.Add(this, &ServerGuildAuctionChangeView::CheckIsInput);
        inpFreeAdd->value(Language::GetLanguageById(WordHint));
    }
    // Has to stay after the hint is written. While the flag is false, CkickAddFree ignores the
    // field's content; otherwise the hint text would be taken for a typed price.
    isInput = false;
}

void ServerGuildAuctionChangeView::OnDestroy() {
    if (auto* p = ServerGuildAuctionProxy::Instance()) {
        p->ReMoveGoodsTemplateHandle.Remove(this, &ServerGuildAuctionChangeView::RefreshGoodsIsFinished);
        p->RefreshGoodsTemplateHandle.Remove(this, &ServerGuildAuctionChangeView::RefreshCurrentPrice);
        p->AbandonBidtHandle.Remove(this, &ServerGuildAuctionChangeView::CloseHandler);
        p->CloseAllAuctionViewtHandle.Remove(this, &ServerGuildAuctionChangeView::CloseHandler);
    }
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Remove(this, &ServerGuildAuctionChangeView::RealClose);
}

// A null lot leaves the widgets as they are and turns the raise and abandon buttons into no-ops.
void ServerGuildAuctionChangeView::SetChangeGoodsInfo(
    const std::shared_ptr<Model::AuctionHouseGoods>& goods) {
    thisGoods = goods;
    if (!goods)
        return;
    const Model::AuctionGoodsAttr& attr = goods->auctionGoodsAttr;
    if (goodsTrans)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(goodsTrans.get())) {
            icon->isShowCount = true;
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->GameResData(attr.goods);
        }
    if (costSprite) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            costSprite->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(attr.coust)));
        costSprite->spriteName(UI::GameResUtil::GetGameResIcon(attr.coust));
    }
    if (goodsName) {
        std::string name = UI::GameResUtil::GetGameResName(attr.goods);
        // The count is appended only for stacks: 5 pieces give the name followed by "x5", a single
        // piece the bare name.
        if (attr.goods.count > 1)
            name += "x" + std::to_string(attr.goods.count);
        goodsName->text(name);
    }
    RefreshTips(goods->auctionStatus.isBeExceeded);
    if (currentPriceLable)
        currentPriceLable->text(std::to_string(goods->auctionStatus.currentPrice));
}

// The outbid notice and the abandon button appear together, the highest-bidder text only in the
// opposite state. So a bid can be abandoned from here only while someone else leads.
void ServerGuildAuctionChangeView::RefreshTips(bool outbid) {
    if (beExceededLable)
        beExceededLable->gameObject()->SetActive(outbid);
    if (btnAbandon)
        btnAbandon->SetActive(outbid);
    if (hightestTipsLable)
        hightestTipsLable->gameObject()->SetActive(!outbid);
}

void ServerGuildAuctionChangeView::Carry(const ServerGuildAuctionProxy::BidDecision& decision) {
    ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    if (!p || !thisGoods)
        return;
    // The local copy keeps the lot alive through ApplyBid, even if thisGoods is replaced or the
    // dialog closes meanwhile. The callback captures this copy and not the view, so it doesn't
    // depend on the dialog still existing when it runs.
    const auto goods = thisGoods;
    p->ApplyBid(*goods, decision,
                [goods] { ServerGuildAuctionTipsView::Open(goods, TipsType::BuyForFixPrice); });
}

// Common path of both percentage buttons: the proxy judges the price against the lot and what
// Owned reports for it, and Carry acts on the verdict.
void ServerGuildAuctionChangeView::RaiseTo(uint32_t price) {
    if (!thisGoods)
        return;
    Carry(ServerGuildAuctionProxy::CheckRaise(*thisGoods, price, ServerGuildAuctionProxy::Owned(*thisGoods)));
}

// The current price is read at the click, so a refresh that arrived while the dialog was open is
// already counted in.
void ServerGuildAuctionChangeView::CkickAddTenPercent() {
    if (thisGoods)
        RaiseTo(ServerGuildAuctionProxy::PercentPrice(tenPercent, thisGoods->auctionStatus.currentPrice));
}

void ServerGuildAuctionChangeView::CkickAddFiftyPercent() {
    if (thisGoods)
        RaiseTo(ServerGuildAuctionProxy::PercentPrice(fiftyPercent, thisGoods->auctionStatus.currentPrice));
}

void ServerGuildAuctionChangeView::CkickAddFree() {
    if (!inpFreeAdd)
        return;
    const std::string text = inpFreeAdd->value();
    // The hint sits in the field as ordinary text, so a check for empty text isn't enough; isInput
    // tells it from a player's entry. The flag isn't reset after Awake, so from the first edit on
    // it is the empty check that stops a blank click.
    if (isInput && !text.empty() && thisGoods)
        Carry(ServerGuildAuctionProxy::CheckTypedRaise(*thisGoods, text,
                                                       ServerGuildAuctionProxy::Owned(*thisGoods)));
    // Cleared whether or not the raise was accepted, so a second click doesn't submit the same
    // amount again.
    inpFreeAdd->value("");
}

void ServerGuildAuctionChangeView::CheckIsInput() {
    isInput = true;
}

// Only asks for confirmation. This dialog stays open behind the question until the proxy's abandon
// event closes it.
void ServerGuildAuctionChangeView::ClickAbandon() {
    if (thisGoods)
        ServerGuildAuctionTipsView::Open(thisGoods, TipsType::AbandonBid);
}

// Updates for other lots are ignored. For my own bid the player is told of the raise, and my price
// is stored before the status is merged, so that the outbid state shown below is read from the
// updated lot.
void ServerGuildAuctionChangeView::RefreshCurrentPrice(const Protocol::AuctionGoodsStatus& status,
                                                       bool isMyBid) {
    if (!thisGoods || thisGoods->auctionGoodsAttr.id != status.id())
        return;
    if (isMyBid) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordRaised));
        if (const auto* p = ServerGuildAuctionProxy::Instance())
            thisGoods->myPrice = p->myPrice;
        thisGoods->isMyGoods = true;
    }
    thisGoods->RefreshAuctionStatus(status);
    if (currentPriceLable)
        currentPriceLable->text(std::to_string(thisGoods->auctionStatus.currentPrice));
    RefreshTips(thisGoods->auctionStatus.isBeExceeded);
}

// Only a lot finished by someone else is announced as sold and closes the dialog; with isMyBid
// set, nothing happens here.
void ServerGuildAuctionChangeView::RefreshGoodsIsFinished(Model::AuctionHouseGoods& goods, bool isMyBid) {
    if (isMyBid || !thisGoods || goods.auctionGoodsAttr.id != thisGoods->auctionGoodsAttr.id)
        return;
    UI::Alert::FlyWordErr(Language::GetLanguageById(WordSold));
    CloseHandler();
}

// The animation is given the name of the message to send when done. It must match the "RealClose"
// registered in Awake, or the dialog would never really close.
void ServerGuildAuctionChangeView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(Core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void ServerGuildAuctionChangeView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::ServerGuildAuction::View
