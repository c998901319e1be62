/*
 * Shows one half-price offer and starts its purchase. SetData joins the table row with the offer
 * the model holds and draws the good and its prices; UpdateBuyStatus draws what a purchase
 * changes. ClickBuyBtn checks the period, the offer and the player's stock of the currency, then
 * asks for confirmation before the controller sends the request. When the model reports new
 * half-price data, the status is redrawn for the row and kind last set.
 */
#include "economy/sevendays/SevendaysAwardHalfSaleView.h"

#include <cstdio>

#include "economy/activity/ActivityPages.h"
#include "economy/sevendays/SevendaysAwardController.h"
#include "economy/sevendays/SevendaysAwardProxy.h"
#include "economy/sevendays/SevendaysAwardView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::SevendaysAward::View {

using GameBase::Language::Language;
using Model::SevendaysAwardProxy;

namespace {
// Labels are bound with TryGet and may be missing from the layout, so a missing one is skipped
// instead of dereferenced.
void Text(const Engine::Ref<Engine::UILabel>& l, std::string t) {
    if (l)
        l->text(std::move(t));
}
}  // namespace

std::string SevendaysAwardHalfSaleView::OriginalPrice(uint32_t price, float discount) {
    // Zero stands for no discount and must leave here, as the formula below divides by it.
    if (discount == 0)
        return std::to_string(price);
    // The discount counts tenths of the full price: a price of 40 at discount 8 gives 40 / 8 x 10
    // = 50.
    const float full = static_cast<float>(price) / discount * 10.0f;
    char buf[32];
    // Seven significant digits without trailing zeros: a whole result prints as "50", and 100 at
    // discount 7 prints as "142.8571".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(full));
    return buf;
}

void SevendaysAwardHalfSaleView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_itemNameLabel = parts.TryGet<Engine::UILabel>("name");
    m_nowLabel = parts.TryGet<Engine::UILabel>("nowTitle");
    m_originalLabel = parts.TryGet<Engine::UILabel>("originalTitle");
    m_nowPriceLabel = parts.TryGet<Engine::UILabel>("nowPrice");
    m_originalPriceLabel = parts.TryGet<Engine::UILabel>("originalPrice");
    m_tipsLabel = parts.TryGet<Engine::UILabel>("tips");
    m_buyLabel = parts.TryGet<Engine::UILabel>("buyBtn/Label");
    buyBtn = gameObject()->Find("buyBtn");
    alreadyBuyT = gameObject()->Find("alreadyBuy");
    rewardNode = gameObject()->Find("reward");
    effectNode = gameObject()->Find("effectNode");
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && effectNode)
        ui->AddEffect(effectNode.get(), EFFECT, ui->GetView(SevendaysAwardView::PATH), true);
    bg = parts.TryGet<Engine::UITexture>("bg");
    Activity::View::ActivityPages::ShowTexture(bg.get(), BG_TEXTURE);
    if (auto* b = parts.TryGet<Engine::UIButton>("buyBtn"))
        b->onClick.Add(this, &SevendaysAwardHalfSaleView::ClickBuyBtn);
    Text(m_nowLabel, Language::GetLanguageById(WordNow));
    Text(m_originalLabel, Language::GetLanguageById(WordOriginal));
    Text(m_buyLabel, Language::GetLanguageById(WordBuy));
    if (alreadyBuyT)
        UI::UIUtil::SetText(alreadyBuyT.get(), Language::GetLanguageById(WordBought));
    if (SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance()) {
        // The subscription holds a pointer to this view, so OnDestroy has to remove it; m_hooked
        // records that it was made.
        proxy->halfBuyDataUpdate.Add(this, &SevendaysAwardHalfSaleView::HalfBuyDataUpdateHandler);
        m_hooked = true;
    }
}

void SevendaysAwardHalfSaleView::OnDestroy() {
    if (m_hooked)
        if (SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance())
            proxy->halfBuyDataUpdate.Remove(this, &SevendaysAwardHalfSaleView::HalfBuyDataUpdateHandler);
}

void SevendaysAwardHalfSaleView::HalfBuyDataUpdateHandler() {
    UpdateBuyStatus(_viewType);
}

// May be called again for another row. It drops the old icon, stores the new state and redraws,
// and a null row or a missing offer is accepted.
void SevendaysAwardHalfSaleView::SetData(std::shared_ptr<const Model::SevendaysAwardData> data, bool isOpen,
                                         SevenDayType kind) {
    // The old icon goes before a new one is requested, so repeated calls don't pile icons up under
    // rewardNode.
    if (_grbv)
        Engine::SceneObject::DestroyImmediate(_grbv->gameObject());
    _grbv = nullptr;
    _isOpen = isOpen;
    _sevendaysAwardData = std::move(data);
    _viewType = kind;
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    // The offer is keyed by the row's achieveId, whereas the sold number and the bought mark in
    // UpdateBuyStatus are keyed by its sevendaysAwardId. The two must not be swapped.
    const Model::HalfSaleElement* element =
        proxy && _sevendaysAwardData ? proxy->GetHalfSaleElementById(_sevendaysAwardData->achieveId)
                                     : nullptr;
    if (element) {
        if (UI::GameResBigView* icon =
                rewardNode ? UI::GameResUtil::GetBaseResBigView(rewardNode.get()) : nullptr) {
            icon->isShowCount = true;
            icon->isShowResDrop = true;
            icon->isEnabledCollider = true;
            icon->isShowEffect = true;
            icon->GameResData(element->get);
            _grbv = icon;
        }
        Text(m_itemNameLabel, UI::GameResUtil::GetGameResName(element->get));
        if (m_itemNameLabel)
            m_itemNameLabel->color(UI::GameResUtil::GetGameResColor(element->get));
        Text(m_nowPriceLabel, std::to_string(element->cost.count));
        Text(m_originalPriceLabel, OriginalPrice(element->cost.count, element->discount));
    } else {
        // Blanks the texts so that the previous row's name and prices don't stay on screen.
        Text(m_itemNameLabel, "");
        Text(m_nowPriceLabel, "");
        Text(m_originalPriceLabel, "");
    }
    // Comes last because it reads the row and the open flag stored above.
    UpdateBuyStatus(kind);
}

void SevendaysAwardHalfSaleView::UpdateBuyStatus(SevenDayType kind) {
    _viewType = kind;
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy || !_sevendaysAwardData)
        return;
    // Just the server's event shows a stock. With num 100 and 30 sold it reads 70, with 120 sold
    // it reads 0, and a good without a sale record counts as none sold.
    if (kind == SevenDayType::Server) {
        const Model::HalfSale* sale = proxy->GetHalfSaleById(_sevendaysAwardData->sevendaysAwardId);
        Text(m_tipsLabel, Language::GetLanguageById(
                              WordStock, StockLeft(_sevendaysAwardData->num, sale ? sale->number : 0)));
    } else {
        Text(m_tipsLabel, "");
    }
    const Model::SevendaysElement* e = proxy->GetSevendaysDataById(_sevendaysAwardData->sevendaysAwardId);
    // A step other than 0 marks the offer as bought; a row the model has no element for counts as
    // not bought.
    const bool bought = e && e->step != 0;
    if (alreadyBuyT)
        alreadyBuyT->SetActive(bought);
    // The button needs both an open day and no purchase yet, so an unbought offer on a closed day
    // shows neither the button nor the bought mark.
    if (buyBtn)
        buyBtn->SetActive(!bought && _isOpen);
}

void SevendaysAwardHalfSaleView::ClickBuyBtn() {
    if (!_isOpen || !_sevendaysAwardData)
        return;
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy)
        return;
    // Checked at the click, since the period can end while the window stays open.
    if (proxy->IsUnactived(_viewType)) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordPeriodOver));
        return;
    }
    const Model::HalfSaleElement* element = proxy->GetHalfSaleElementById(_sevendaysAwardData->achieveId);
    if (!element) {
        GameBase::MDebug::LogWarning("half-price goal " +
                                     std::to_string(_sevendaysAwardData->sevendaysAwardId) +
                                     " without its offer; not bought");
        return;
    }
    // The price is checked in the resource it is named in.
    if (UI::GameResUtil::GetGameResCount(element->cost) < element->cost.count) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordShort));
        return;
    }
    // The id is copied so that the callback captures a number and not this view, which may be gone
    // by the time the player confirms. The controller is looked up at that moment for the same
    // reason.
    const uint32_t id = _sevendaysAwardData->sevendaysAwardId;
    UI::Alert::ConfirmWithClose(
        "", Language::GetLanguageById(WordConfirm),
        [id] {
            if (Controller::SevendaysAwardController* c = Controller::SevendaysAwardController::Instance())
                c->HalfPriceBuy(id);
        },
        {});
}

}  // namespace Zel::SevendaysAward::View
