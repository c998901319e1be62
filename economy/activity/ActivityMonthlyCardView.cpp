/*
 * Draws a page of month cards and answers the button on each card. Awake prepares the labels and
 * the table's sort rule and subscribes to the proxy's card status signal; SetData then rebuilds
 * the cards from scratch, and the signal runs the same rebuild. A tap reads the card's status at
 * that moment: an unbought card goes to the payment, throttled by m_pay, and a bought one to a
 * reward request under m_id. That id comes from SetData, so an activity must have been passed in
 * before a claim can name it.
 */
#include "economy/activity/ActivityMonthlyCardView.h"

#include "economy/activity/ActivityCardTemplate.h"
#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using Model::ActivityProxy;

void ActivityMonthlyCardView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    m_lbTime = b.TryGet<Engine::UILabel>("m_lbTime");
    m_lbTitle = b.TryGet<Engine::UILabel>("m_lbTitle");
    cardTemplate = gameObject()->FindDeep("cardTemplate");
    tbCards = b.TryGet<Engine::UITable>("tbCards");
    if (cardTemplate)
        cardTemplate->SetActive(false);
    if (m_lbTime)
        m_lbTime->text(Language::GetLanguageById(WordTime));
    if (m_lbTitle)
        m_lbTitle->text(Language::GetLanguageById(WordTitle));
    if (tbCards)
        tbCards->sorting = Engine::UITable::Sorting::Custom;
    if (tbCards)
        tbCards->onCustomSort = [](Engine::SceneObject* x, Engine::SceneObject* y) {
            const auto* a = x ? x->GetComponent<ActivityCardTemplate>() : nullptr;
            const auto* c = y ? y->GetComponent<ActivityCardTemplate>() : nullptr;
            return (a ? a->SortingOrder : 0) - (c ? c->SortingOrder : 0);
        };
    if (ActivityProxy* proxy = ActivityProxy::Instance()) {
        proxy->InitCardDatas();
        proxy->refreshCardStatusDelegate.Add(this, &ActivityMonthlyCardView::DailyRefreshCardStatus);
    }
}

void ActivityMonthlyCardView::OnDestroy() {
    // Pairs with the Add in Awake; without it the proxy would keep calling a destroyed view.
    if (ActivityProxy* proxy = ActivityProxy::Instance())
        proxy->refreshCardStatusDelegate.Remove(this, &ActivityMonthlyCardView::DailyRefreshCardStatus);
}

void ActivityMonthlyCardView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    ActivityProxy* proxy = ActivityProxy::Instance();
    if (!proxy)
        return;
    // The status signal passes null here. The cards are still rebuilt, while m_id keeps the last
    // activity's id for later claims.
    if (data) {
        proxy->UpdateCardStatus(*data);
        m_id = data->id();
    }
    if (tbCards)
        UI::TransformUtil::ClearChildren(tbCards->gameObject(), true);
    _cards.clear();
    if (!cardTemplate || !tbCards)
        return;
    for (uint32_t slot = 1; slot <= 3; ++slot) {
        // A slot without a good in the shop gets no card, so the page holds from none to three.
        if (!proxy->GetCardGoodsInfo(slot))
            continue;
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(cardTemplate.get(), tbCards->gameObject());
        copy->SetActive(true);
        auto* card = copy->GetComponent<ActivityCardTemplate>();
        if (!card)
            continue;
        card->SetData(slot, m_id);
        if (auto* button =
                card->cardReceiveBtn ? card->cardReceiveBtn->GetComponent<Engine::UIButton>() : nullptr)
            button->onClick.Add(
                this, [this, ref = Engine::Ref<ActivityCardTemplate>(card)] { ClickReceiveBtn(ref.get()); });
        _cards.emplace_back(card);
    }
    tbCards->Reposition();
}

void ActivityMonthlyCardView::DailyRefreshCardStatus() {
    SetData(nullptr, true);
}

void ActivityMonthlyCardView::ClickReceiveBtn(const ActivityCardTemplate* card) {
    const ActivityProxy* proxy = ActivityProxy::Instance();
    if (!card || !proxy)
        return;
    const Model::CardStatusInfo* status = proxy->GetCardStatus(card->ServerIndex);
    // A missing status counts as not bought, so the tap leads to the payment and not to a claim.
    if (!status || !status->HasBoughtCard()) {
        const Game::GameProxy* game = Game::GameProxy::Instance();
        if (game && !game->ShowPay()) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoPay));
            return;
        }
        // The good is looked up again at tap time; if it is gone, the tap does nothing.
        if (auto goods = proxy->GetCardGoodsInfo(card->ServerIndex))
            ActivityPages::Recharge(m_pay, goods->PayShopId());
        return;
    }
    // A bought card whose reward was already taken today ignores the tap.
    if (!status->AlreadyReceivedToday())
        if (auto* controller = Controller::ActivityController::Instance())
            controller->RequestActivityReward(m_id, card->ServerIndex, "", 1);
}

}  // namespace Zel::Activity::View
