/*
 * Asks the player to confirm a bid, a purchase or the abandoning of a bid. Open shows the prefab
 * and hands the lot and the tips type to SetTipsData, which keeps both for ClickConfirmHandler.
 * Confirming passes the request to the proxy and leaves the dialog open; the proxy's delegates,
 * bound in Awake, close it once the outcome is known. CloseHandler plays the animation, and
 * RealClose then closes the prefab.
 */
#include "crossserver/auction/ServerGuildAuctionTipsView.h"

#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::ServerGuildAuction::View {

using GameBase::Language::Language;
using Model::ServerGuildAuctionProxy;
using Model::TipsType;
using ServerGuild::View::SetWord;

namespace {
// Language ids for the message and for the heading of the cost; 0 stands for none, as with the
// heading of FirstBid.
struct Contents {
    uint32_t tips = 0, costTitle = 0;
};
Contents ContentsOf(TipsType type) {
    switch (type) {
        case TipsType::BuyForFixPrice:
            return {19384023, 19384044};
        case TipsType::AbandonBid:
            return {19384041, 19384043};
        case TipsType::FirstBid:
            return {19384021, 0};
        case TipsType::FirstFix:
            return {19384023, 19384025};
        default:
            return {};
    }
}
}  // namespace

// The prefab has to be open before Get can find the view to fill. The result is null when there is
// no UIMgr, when opening fails or when the view is not found.
ServerGuildAuctionTipsView* ServerGuildAuctionTipsView::Open(
    const std::shared_ptr<Model::AuctionHouseGoods>& goods, TipsType type) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || !ui->Open(m_strPrefabPath))
        return nullptr;
    auto* view = ui->Get<ServerGuildAuctionTipsView>(m_strPrefabPath);
    if (view)
        view->SetTipsData(goods, type);
    return view;
}

void ServerGuildAuctionTipsView::Awake() {
    Engine::UIBinder parts(gameObject());
    Core = gameObject()->Find("core");
    tipsLable = parts.TryGet<Engine::UILabel>("core/tips");
    cousTitletLable = parts.TryGet<Engine::UILabel>("core/costTitle");
    coustSprite = parts.TryGet<Engine::UISprite>("core/cost");
    coustLable = parts.TryGet<Engine::UILabel>("core/cost/Label");
    btnConfirmLable = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    btnCancelLable = parts.TryGet<Engine::UILabel>("core/btnCancel/Label");
    RegisterMessage("ClickConfirmHandler", [this](const Engine::MessageArg&) { ClickConfirmHandler(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    SetWord(btnConfirmLable, 19383065);
    SetWord(btnCancelLable, 14100802);
    // These four delegates close the dialog after an outcome or a general close. OnDestroy removes
    // the same four, so keep both lists in step.
    if (auto* p = ServerGuildAuctionProxy::Instance()) {
        p->RefreshGoodsTemplateHandle.Add(this, &ServerGuildAuctionTipsView::SuccessBid);
        p->AbandonBidtHandle.Add(this, &ServerGuildAuctionTipsView::CloseHandler);
        p->CloseAllAuctionViewtHandle.Add(this, &ServerGuildAuctionTipsView::CloseHandler);
        p->ReMoveGoodsTemplateHandle.Add(this, &ServerGuildAuctionTipsView::RefreshGoodsIsFinished);
    }
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Add(this, &ServerGuildAuctionTipsView::RealClose);
}

void ServerGuildAuctionTipsView::OnDestroy() {
    if (auto* p = ServerGuildAuctionProxy::Instance()) {
        p->RefreshGoodsTemplateHandle.Remove(this, &ServerGuildAuctionTipsView::SuccessBid);
        p->AbandonBidtHandle.Remove(this, &ServerGuildAuctionTipsView::CloseHandler);
        p->CloseAllAuctionViewtHandle.Remove(this, &ServerGuildAuctionTipsView::CloseHandler);
        p->ReMoveGoodsTemplateHandle.Remove(this, &ServerGuildAuctionTipsView::RefreshGoodsIsFinished);
    }
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Remove(this, &ServerGuildAuctionTipsView::RealClose);
}

// The dialog shares ownership of the lot, so the lot stays valid here even after the proxy drops
// it from its lists. With a null lot the words are still set, but the cost stays as it was and
// confirming does nothing.
void ServerGuildAuctionTipsView::SetTipsData(const std::shared_ptr<Model::AuctionHouseGoods>& goods,
                                             TipsType type) {
    tipType = type;
    thisGoods = goods;
    const Contents c = ContentsOf(type);
    SetWord(tipsLable, c.tips);
    SetWord(cousTitletLable, c.costTitle);
    if (!goods)
        return;
    // Atlas and icon are both looked up from the lot's coust, so they belong together; the amount
    // depends on the tips type as well.
    if (coustSprite) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            coustSprite->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(goods->auctionGoodsAttr.coust)));
        coustSprite->spriteName(UI::GameResUtil::GetGameResIcon(goods->auctionGoodsAttr.coust));
    }
    if (coustLable)
        coustLable->text(std::to_string(ServerGuildAuctionProxy::TipsAmount(*goods, type)));
}

void ServerGuildAuctionTipsView::ClickConfirmHandler() {
    ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    if (!p || !thisGoods)
        return;
    switch (tipType) {
        case TipsType::AbandonBid:
            p->Abandon(thisGoods);
            break;
        case TipsType::FirstBid:
        case TipsType::FirstFix:
        case TipsType::BuyForFixPrice:
            // What the player owns is read at the moment of the click, not when the dialog opened,
            // so a balance that changed in between counts.
            p->ApplyBid(*thisGoods, ServerGuildAuctionProxy::CheckConfirmed(
                                        *thisGoods, tipType, ServerGuildAuctionProxy::Owned(*thisGoods)));
            break;
        default:
            break;
    }
}

// Acts on my own bids alone. Both purchase types show one text and FirstBid another; the remaining
// types close without a text.
void ServerGuildAuctionTipsView::SuccessBid(const Protocol::AuctionGoodsStatus&, bool isMyBid) {
    if (!isMyBid)
        return;
    if (tipType == TipsType::BuyForFixPrice || tipType == TipsType::FirstFix)
        UI::Alert::FlyWordErr(Language::GetLanguageById(19384024));
    else if (tipType == TipsType::FirstBid)
        UI::Alert::FlyWordErr(Language::GetLanguageById(19384022));
    CloseHandler();
}

// Closes the dialog when its lot is gone and the bid was not mine. Lots are matched by id: with
// lot 5 open, the removal of lot 8 changes nothing.
void ServerGuildAuctionTipsView::RefreshGoodsIsFinished(Model::AuctionHouseGoods& goods, bool isMyBid) {
    if (isMyBid || !thisGoods || goods.auctionGoodsAttr.id != thisGoods->auctionGoodsAttr.id)
        return;
    UI::Alert::FlyWordErr(Language::GetLanguageById(19384051));
    CloseHandler();
}

// The name passed here must equal the one registered in Awake, or the animation would end without
// closing the dialog.
void ServerGuildAuctionTipsView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(Core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void ServerGuildAuctionTipsView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::ServerGuildAuction::View
