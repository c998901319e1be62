/*
 * Runs the auction window. The controller's hook calls InitAuctionData, which starts the countdown
 * and lists all lots; the proxy's delegates then remove single rows as lots go. The proxy's
 * isOpenMyAuctionGoods tells whether the list shows all lots or my own, and CloseHandler uses it
 * to choose between leaving the auction and going back to all lots. Leaving is a request first:
 * the animation waits for ExitAuctionHandle, and RealClose follows it. When time runs out, Tick
 * closes this window at once and tells the other auction views to close.
 */
#include "crossserver/auction/ServerGuildAuctionView.h"

#include "crossserver/auction/ServerGuildAuctiomGoodsTemplate.h"
#include "crossserver/auction/ServerGuildAuctionController.h"
#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "home/mainui/HomeLinks.h"
#include "items/model/ItemProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::ServerGuildAuction::View {

using GameBase::Language::Language;
using Model::AuctionType;
using Model::ServerGuildAuctionProxy;
using ServerGuild::View::SetWord;

namespace {
using UI::ViewParts::Show;
// Signed, so that Tick can get a negative remainder once the end has passed. Without a GameProxy
// the time is 0.
int64_t Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}
}  // namespace

void ServerGuildAuctionView::Awake() {
    Engine::UIBinder parts(gameObject());
    Core = gameObject()->Find("core");
    bg = parts.TryGet<Engine::UITexture>("core/bg");
    jinZuan = parts.TryGet<Engine::UILabel>("core/jinZuan");
    auctionTitle = parts.TryGet<Engine::UILabel>("core/auctionTitle");
    for (size_t i = 0; i < goodsTitle.size(); ++i)
        goodsTitle[i] = parts.TryGet<Engine::UILabel>("core/goodsTitle" + std::to_string(i));
    fenhongTitle = parts.TryGet<Engine::UILabel>("core/fenhongTitle");
    fenHongLable = parts.TryGet<Engine::UILabel>("core/fenhongTitle/value");
    btnMyGoods = gameObject()->Find("core/btnMyGoods");
    btnMyGoodsTitle = parts.TryGet<Engine::UILabel>("core/btnMyGoods/Label");
    btnRecord = gameObject()->Find("core/btnRecord");
    btnRecordTitle = parts.TryGet<Engine::UILabel>("core/btnRecord/Label");
    remianLable = parts.TryGet<Engine::UILabel>("core/remain");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scroll");
    grid = gameObject()->Find("core/scroll/grid");
    goodsTemplate = gameObject()->Find("core/goodsTemplate");
    RegisterMessage("ClickOpenMyGoods", [this](const Engine::MessageArg&) { ClickOpenMyGoods(); });
    RegisterMessage("ClickOpenAuctionRecord",
                    [this](const Engine::MessageArg&) { ClickOpenAuctionRecord(); });
    RegisterMessage("ClickCharge", [this](const Engine::MessageArg&) { ClickCharge(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("ClickHelpBtn", [this](const Engine::MessageArg&) { ClickHelpBtn(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    Show(goodsTemplate, false);

    if (auto* p = ServerGuildAuctionProxy::Instance()) {
        p->ReMoveGoodsTemplateHandle.Add(this, &ServerGuildAuctionView::ReMoveGoodsTemplate);
        p->ExitAuctionHandle.Add(this, &ServerGuildAuctionView::ExitAuction);
        p->ReFreshFenHongPointHandle.Add(this, &ServerGuildAuctionView::RefreshFenHongPoint);
        p->AbandonBidtHandle.Add(this, &ServerGuildAuctionView::ReMoveAbandonGoodsTemplate);
        // The flag lives in the proxy and outlasts this view, so a value left from an earlier
        // opening is reset here.
        p->isOpenMyAuctionGoods = false;
    }
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Add(this, &ServerGuildAuctionView::RealClose);
    if (auto* items = Item::Model::ItemProxy::Instance()) {
        // A change of any item triggers a fresh count. Lambdas cannot be named again for Remove,
        // which is why OnDestroy uses RemoveAll for these two.
        items->Event_AddItemHandler.Add(this, [this](const auto&) { RefreshJinZuanPoint(); });
        items->Event_RemoveItemHandler.Add(this, [this](const auto&) { RefreshJinZuanPoint(); });
    }
    RefreshJinZuanPoint();
    UI::SetLanguagePicture(bg.get(), "texture/wujiang_xinxibg");
    SetWord(goodsTitle[0], 19384012);
    SetWord(goodsTitle[1], 19384013);
    SetWord(goodsTitle[2], 19384014);
    SetWord(btnMyGoodsTitle, 19384018);
    SetWord(btnRecordTitle, 19384019);
    // Captures nothing and finds the view at call time, so the hook holds no pointer to a
    // destroyed view.
    Controller::ServerGuildAuctionController::auctionViewSetup = [] {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Get<ServerGuildAuctionView>(m_strPrefabPath))
                view->InitAuctionData();
    };
}

void ServerGuildAuctionView::OnDestroy() {
    if (auto* p = ServerGuildAuctionProxy::Instance()) {
        p->ReMoveGoodsTemplateHandle.Remove(this, &ServerGuildAuctionView::ReMoveGoodsTemplate);
        p->ExitAuctionHandle.Remove(this, &ServerGuildAuctionView::ExitAuction);
        p->ReFreshFenHongPointHandle.Remove(this, &ServerGuildAuctionView::RefreshFenHongPoint);
        p->AbandonBidtHandle.Remove(this, &ServerGuildAuctionView::ReMoveAbandonGoodsTemplate);
    }
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Remove(this, &ServerGuildAuctionView::RealClose);
    if (auto* items = Item::Model::ItemProxy::Instance()) {
        items->Event_AddItemHandler.RemoveAll(this);
        items->Event_RemoveItemHandler.RemoveAll(this);
    }
}

// Can run again for each new reply, so the old timer is cancelled first and two countdowns never
// run side by side. The direct Tick shows the time without waiting 0.9 seconds, and it may find
// the auction over and close the view; in that case neither timer nor rows are set up.
void ServerGuildAuctionView::InitAuctionData() {
    CancelInvoke("Tick");
    Tick();
    if (gameObject()->destroying())
        return;
    InvokeRepeating("Tick", TickSeconds, TickSeconds, [this] { Tick(); });
    // A new goods reply shows the new lots from the list of all lots.
    ShowAllLots();
}

// Also the way back from my own lots: it shows the two buttons that ClickOpenMyGoods hid and
// restores the title through RefreshUIWords.
void ServerGuildAuctionView::ShowAllLots() {
    ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    if (!p)
        return;
    p->isOpenMyAuctionGoods = false;
    Show(btnMyGoods, true);
    Show(btnRecord, true);
    RefreshUIWords();
    CreateGoodsTemPlate(p->auctionGoodsList);
}

void ServerGuildAuctionView::RefreshUIWords() {
    const ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    if (!p)
        return;
    if (p->auctionType == AuctionType::GuildAuction) {
        SetWord(fenhongTitle, 19384020);
        SetWord(auctionTitle, 19384011);
        // The title must be active before the refresh, because RefreshFenHongPoint skips its work
        // while the title is off.
        if (fenhongTitle)
            fenhongTitle->gameObject()->SetActive(true);
        RefreshFenHongPoint();
    } else {
        SetWord(auctionTitle, 19384010);
        if (fenhongTitle)
            fenhongTitle->gameObject()->SetActive(false);
    }
}

// Other children of the grid that carry no lot component are left out, so CreateGoodsTemPlate does
// not destroy them.
std::vector<Engine::SceneObject*> ServerGuildAuctionView::Rows() const {
    std::vector<Engine::SceneObject*> rows;
    if (grid)
        for (const auto& child : grid->children())
            if (!child->destroying() && child->GetComponent<ServerGuildAuctiomGoodsTemplate>())
                rows.push_back(child.get());
    return rows;
}

void ServerGuildAuctionView::CreateGoodsTemPlate(
    const std::vector<std::shared_ptr<Model::AuctionHouseGoods>>& list) {
    // Rows returns a separate vector, so destroying children here does not disturb the walk. The
    // map is cleared along with the rows, even when the grid or template is missing and no new
    // rows follow.
    for (Engine::SceneObject* row : Rows()) Engine::SceneObject::DestroyImmediate(row);
    goodsTemplateLists.clear();
    if (!grid || !goodsTemplate)
        return;
    for (const auto& goods : list) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(goodsTemplate.get(), grid.get());
        row->localPosition({0, 0, 0});
        row->SetActive(true);
        if (auto* t = row->GetComponent<ServerGuildAuctiomGoodsTemplate>())
            t->SetGoodsInfo(goods);
        // The key is the lot's address, so ReMoveGoodsTemplate finds a row for this very object
        // and not for a copy with the same id. The map does not keep the lot alive.
        goodsTemplateLists[goods.get()] = Engine::Ref<Engine::SceneObject>(row);
    }
    if (auto* g = grid->GetComponent<Engine::UIGrid>())
        g->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

void ServerGuildAuctionView::RefreshFenHongPoint() {
    const ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    if (p && fenhongTitle && fenhongTitle->gameObject()->activeSelf() && fenHongLable)
        fenHongLable->text(std::to_string(p->GetFengHong()));
}

void ServerGuildAuctionView::RefreshJinZuanPoint() {
    const auto* items = Item::Model::ItemProxy::Instance();
    if (jinZuan)
        jinZuan->text(UI::UIUtil::ParseResCount(items ? items->GetItemCount(CurrencyItem) : 0));
}

// Serves both the removal delegate and ReMoveAbandonGoodsTemplate. A lot without a row in the
// current list is ignored, which happens when it is absent from my lots while those are shown.
void ServerGuildAuctionView::ReMoveGoodsTemplate(Model::AuctionHouseGoods& goods, bool) {
    auto it = goodsTemplateLists.find(&goods);
    if (it == goodsTemplateLists.end())
        return;
    // Copied out before the erase, which destroys the map's own reference.
    Engine::Ref<Engine::SceneObject> row = it->second;
    goodsTemplateLists.erase(it);
    if (row)
        if (auto* t = row->GetComponent<ServerGuildAuctiomGoodsTemplate>())
            t->RemoveObject();
    if (grid)
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

// AbandonBidtHandle passes no lot, so the lot is taken from the proxy, where abandonBidGoods must
// still be set when the delegate runs.
void ServerGuildAuctionView::ReMoveAbandonGoodsTemplate() {
    const ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    if (p && p->abandonBidGoods)
        ReMoveGoodsTemplate(*p->abandonBidGoods, false);
}

void ServerGuildAuctionView::ExitAuction() {
    UI::UIUtil::PlayCloseViewAni(Core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void ServerGuildAuctionView::ClickOpenMyGoods() {
    ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    if (!p)
        return;
    SetWord(auctionTitle, 19384018);
    // With this title off, RefreshFenHongPoint writes nothing while my own lots are shown.
    if (fenhongTitle)
        fenhongTitle->gameObject()->SetActive(false);
    Show(btnMyGoods, false);
    Show(btnRecord, false);
    p->isOpenMyAuctionGoods = true;
    // Refresh, then sort, then build: the rows are created in list order, so sorting afterwards
    // would not show.
    p->RefreshAuctionGoodsInfo();
    p->SortMyGoods();
    CreateGoodsTemPlate(p->myAuctionsGoodsList);
}

// Just asks for page 1, the first page; the history is filled later from the reply.
void ServerGuildAuctionView::ClickOpenAuctionRecord() {
    if (auto* c = Controller::ServerGuildAuctionController::Instance())
        c->SendMsg_GetAuctionRecord_Req(1);
}

void ServerGuildAuctionView::ClickCharge() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->FunctionIsOpen(Game::FunctionType::Recharge))
        return;
    // Outside every guide a first-recharge offer goes before the shop.
    auto* first = FirstRecharge::Model::FirstRechargeProxy::Instance();
    // Inside a guide the offer is not even tried. A true result from OpenFirstRechargeView ends
    // the click here, so offer and shop do not both open.
    if (MainUI::HomeLinks::NoGuide() && first && first->OpenFirstRechargeView())
        return;
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::None);
}

// Three cases: without a proxy the view closes directly; in the list of all lots it sends the exit
// request and stays open until ExitAuctionHandle fires; in my own lots it goes back to all lots
// and sends no exit request.
void ServerGuildAuctionView::CloseHandler() {
    ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    if (!p)
        return RealClose();
    if (!p->isOpenMyAuctionGoods) {
        if (auto* c = Controller::ServerGuildAuctionController::Instance())
            c->SendMsg_ExitAuction_Req(static_cast<uint32_t>(p->auctionType));
        return;
    }
    p->RefreshAuctionGoodsInfo();
    ShowAllLots();
}

void ServerGuildAuctionView::ClickHelpBtn() {
    UI::Alert::Help(19384003);
}

// Leaves the label alone and the timer running when there is no auction data to take an end time
// from.
void ServerGuildAuctionView::Tick() {
    ServerGuildAuctionProxy* p = ServerGuildAuctionProxy::Instance();
    if (!p)
        return;
    int64_t end = 0;
    if (p->auctionType == AuctionType::GuildAuction && p->guildAuctionData)
        end = p->GuildAuctionEndTime();
    else if (p->worldAuctionData)
        end = p->WorldAuctionEndTime();
    else
        return;
    // The end second itself still counts: with an end of 1000, a time of 1000 shows zero left, and
    // 1001 gives -1 and closes.
    const int64_t left = end - Now();
    if (left < 0) {
        CancelInvoke("Tick");
        // From here on the local p is used and no member, since the view may already be going
        // away. The delegate reaches the history and the confirm dialog, which subscribe to it in
        // their own Awake.
        RealClose();
        p->CloseAllAuctionViewtHandle.Invoke();
        return;
    }
    if (remianLable)
        remianLable->text(Language::GetLanguageById(19384030) + UI::TimeUtil::FormatTimeToHMS2(left));
}

void ServerGuildAuctionView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::ServerGuildAuction::View
