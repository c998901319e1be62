/*
 * Fills and closes two screens of the uncharted mode: the star ranking and the discounted goods
 * offer. The ranking is handed its lists through CreateItems, which clones a hidden row template
 * and lets the clone's own component write one entry. The offer screen pulls its data instead: the
 * star count from the controller in InitFixedObjects and the offer from the proxy in OnStartProc,
 * while a purchase click goes back to the controller. InitFixedObjects has to run before either
 * filling step, because it looks up the widgets they write to.
 */
#include "modes/uncharted/UnchartedRankingView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "modes/uncharted/UnchartedController.h"
#include "modes/uncharted/UnchartedProxy.h"
#include "modes/uncharted/UnchartedViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Uncharted::View {

using Controller::UnchartedController;
using GameBase::Language::Language;

// --- ranking

void UnchartedRankingTemplate::Bind() {
    // effectList doubles as the bound flag. The loop below adds three entries even when a holder
    // is not found, so the list is non-empty after the first pass and later calls return at once.
    if (!effectList.empty())
        return;
    Engine::UIBinder p(gameObject());
    m_photoSprite = p.TryGet<Engine::UISprite>("photo");
    m_rankSprite = p.TryGet<Engine::UISprite>("rankSprite");
    m_nameLabel = p.TryGet<Engine::UILabel>("name");
    m_guildLeaderLabel = p.TryGet<Engine::UILabel>("guild");
    m_rankLabel = p.TryGet<Engine::UILabel>("rankLabel");
    m_contentLabel = p.TryGet<Engine::UILabel>("content");
    for (int i = 1; i <= 3; ++i) effectList.emplace_back(gameObject()->Find("effect" + std::to_string(i)));
}

void UnchartedRankingTemplate::SetData(const Protocol::ClientRank& entry) {
    Bind();
    Label(m_guildLeaderLabel.get(), Language::GetLanguageById(WordGuild, entry.playerguild()));
    Label(m_nameLabel.get(), entry.playername());
    Engine::UISprite* badge = m_rankSprite.get();
    Engine::UILabel* number = m_rankLabel.get();
    const uint32_t rank = entry.rank();
    // Badge and number exclude one another: rank 3 shows the badge and hides the number, rank 4
    // does the reverse.
    if (badge)
        Show(badge->gameObject(), rank < 4);
    if (number)
        Show(number->gameObject(), rank > 3);
    if (Engine::UISprite* photo = m_photoSprite.get())
        UI::UIUtil::SetHeroPhoto(photo, entry.photo());
    // Switched off first, so the row ends with at most the effect of its own rank, whatever the
    // template had active.
    for (const auto& holder : effectList) Show(holder.get(), false);
    // The range test also guards the index below: rank 1 reads entry 0 and rank 3 entry 2. For
    // rank 0 the unsigned subtraction would wrap around, so it takes the text branch.
    if (rank >= 1 && rank <= 3) {
        if (badge)
            badge->spriteName("paihangbang_no" + std::to_string(rank) + "_icon");
        Show(effectList[rank - 1].get(), true);
    } else {
        Label(number, Language::GetLanguageById(WordRank, rank));
    }
    if (Engine::UILabel* content = m_contentLabel.get()) {
        content->text(Language::GetLanguageById(WordValue, entry.value()));
        content->fontSize(32);
    }
}

void UnchartedRankingView::InitFixedObjects() {
    Engine::UIBinder p(gameObject());
    lbTitle = p.TryGet<Engine::UILabel>("core/title");
    gdRanking = p.TryGet<Engine::UIGrid>("core/scroll/grid");
    svRanking = p.TryGet<Engine::UIScrollView>("core/scroll");
    templateRanking = gameObject()->Find("core/template");
    Label(lbTitle.get(), Language::GetLanguageById(WordTitle));
    Show(templateRanking.get(), false);
}

// Shows the first list and ignores further ones. An empty outer vector returns before the clearing
// step, so existing rows stay, whereas a first list without items leaves the grid empty.
void UnchartedRankingView::CreateItems(const std::vector<Protocol::ClientRankList>& lists) {
    if (lists.empty())
        return;
    Engine::UIGrid* grid = gdRanking.get();
    Engine::UIScrollView* scroll = svRanking.get();
    Engine::SceneObject* templ = templateRanking.get();
    if (!grid || !templ)
        return;
    ClearChildren(grid->gameObject());
    grid->Reposition();
    if (scroll)
        scroll->ResetPosition();
    // Row objects are numbered from 0 in list order, independently of the rank stored in the
    // entry.
    int k = 0;
    for (const Protocol::ClientRank& entry : lists.front().items()) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, grid->gameObject());
        row->name("rank" + std::to_string(k++));
        if (auto* t = row->GetComponent<UnchartedRankingTemplate>())
            t->SetData(entry);
        // The template was hidden in InitFixedObjects, so its copy has to be activated; doing it
        // after SetData means the row appears already filled.
        row->SetActive(true);
    }
    // The earlier layout pass ran before the rows existed, so the new ones need their own pass
    // before the scroll position is reset.
    grid->Reposition();
    if (scroll)
        scroll->ResetPosition();
}

// --- on-sale goods

void UnchartedPurchaseOnSaleGoodsView::InitFixedObjects() {
    RegisterMessage("ClickPurchase", [this](const Engine::MessageArg&) { ClickPurchase(); });
    Engine::UIBinder p(gameObject());
    lbTitle = p.TryGet<Engine::UILabel>("core/title");
    lbPurchaseBtn = p.TryGet<Engine::UILabel>("core/btnPurchase/label");
    lbGotStar = p.TryGet<Engine::UILabel>("core/gotStar");
    lbGoodsCount = p.TryGet<Engine::UILabel>("core/goodsCount");
    lbGoodsName = p.TryGet<Engine::UILabel>("core/goodsName");
    sprGoodsIcon = gameObject()->Find("core/goodsIcon");
    coinUIOnSalePrice = p.TryGet<UI::CommonCoinUI>("core/salePrice");
    coinUIOriginPrice = p.TryGet<UI::CommonCoinUI>("core/originPrice");
    Label(lbTitle.get(), Language::GetLanguageById(WordTitle));
    Label(lbPurchaseBtn.get(), Language::GetLanguageById(WordBuy));
    const UnchartedController* c = UnchartedController::Instance();
    // A missing controller counts as 0 stars and selects the no-stars text; from 1 star on, the
    // text with the count is used.
    const int32_t stars = c ? c->CurrentStageStars() : 0;
    Label(lbGotStar.get(), Language::GetLanguageById(stars < 1 ? WordNoStars : WordStars, stars));
}

void UnchartedPurchaseOnSaleGoodsView::OnStartProc() {
    const Model::UnchartedProxy* proxy = Model::UnchartedProxy::Instance();
    // Without an offer the view closes itself. RealClose also asks the controller for its free
    // times hint, so the hint request is made on this path too.
    if (!proxy || !proxy->OnSaleGoodsInfo()) {
        RealClose();
        return;
    }
    // The goods and price widgets are filled here, not on creation: their own parts are bound only when
    // they wake, after this view.
    const auto& offer = proxy->OnSaleGoodsInfo();
    // The code below takes element 0 of both lists, so each needs at least one entry; further
    // entries are not shown.
    if (offer->sell_size() == 0 || offer->cost_size() == 0)
        return;
    const Game::GameResData sold = UI::GameResUtil::ConvertGameResDataFromClientSource(offer->sell(0));
    Label(lbGoodsCount.get(), std::to_string(sold.count));
    if (Engine::UILabel* name = lbGoodsName.get()) {
        name->text(UI::GameResUtil::GetGameResName(sold));
        name->color(UI::GameResUtil::GetGameResColor(sold));
    }
    if (Engine::SceneObject* holder = sprGoodsIcon.get()) {
        ClearChildren(holder);
        if (auto* icon = UI::GameResUtil::GetGameResBigView(holder)) {
            icon->GameResData(sold);
            icon->Scale(80);
        }
    }
    Game::GameResData cost = UI::GameResUtil::ConvertGameResDataFromClientSource(offer->cost(0));
    if (UI::CommonCoinUI* sale = coinUIOnSalePrice.get())
        sale->SetGameResType(cost, WordSale, cost.count, false);
    // The offer carries the sale price and a discount but no original price, so the original is
    // worked out from those two.
    if (UI::CommonCoinUI* origin = coinUIOriginPrice.get())
        origin->SetGameResType(cost, WordOrigin, UnchartedFullPrice(cost.count, offer->discount()), false);
}

void UnchartedPurchaseOnSaleGoodsView::ClickPurchase() {
    if (UnchartedController* c = UnchartedController::Instance())
        c->TryBuyOnSaleGoods();
}

void UnchartedRankingView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UnchartedController::RankingViewPath);
}

// Closes the view and then asks for the hint, at most once per instance. The flag is set before
// Close, so a nested call made while closing returns at once instead of requesting the hint twice.
void UnchartedPurchaseOnSaleGoodsView::RealClose() {
    if (m_closing)
        return;
    m_closing = true;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UnchartedController::PurchaseViewPath);
    if (UnchartedController* c = UnchartedController::Instance())
        c->ShowGotFreeTimesHint();
}

}  // namespace Zel::Uncharted::View
