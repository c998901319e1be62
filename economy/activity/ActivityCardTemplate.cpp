/*
 * Shows one month card of three slots in either of two states: bought, with a claim button or a
 * received mark, or not bought, with gifts and a price. SetData joins the card's status, its shop
 * goods and the activity's values, fills the parts common to both states, then branches on the
 * status. It may run again on the same object, so the branches also reset labels that the other
 * state filled.
 */
#include "economy/activity/ActivityCardTemplate.h"

#include "economy/activity/ActivityPages.h"
#include "economy/activity/ClientData.h"
#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "protocol/proto/activity.pb.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Activity::View {

namespace {
using GameBase::Language::Language;
using UI::ViewParts::Label;
using UI::ViewParts::Show;

}  // namespace

void ActivityCardTemplate::Awake() {
    const Engine::UIBinder b(gameObject());
    cardIcon = gameObject()->FindDeep("cardIcon");
    cardReceiveBtn = gameObject()->FindDeep("cardReceiveBtn");
    cardAlreadyReceivedLabel = gameObject()->FindDeep("cardAlreadyReceivedLabel");
    NoCardTemplete = gameObject()->FindDeep("NoCardTemplete");
    auto label = [this](const char* name) {
        Engine::SceneObject* o = gameObject()->FindDeep(name);
        return o ? o->GetComponent<Engine::UILabel>() : nullptr;
    };
    auto sprite = [this](const char* name) {
        Engine::SceneObject* o = gameObject()->FindDeep(name);
        return o ? o->GetComponent<Engine::UISprite>() : nullptr;
    };
    cardTitleLabel = label("cardTitleLabel");
    cardDescLabel = label("cardDescLabel");
    resNum1 = label("resNum1");
    resNum2 = label("resNum2");
    cardBtnLabel = label("cardBtnLabel");
    costLabel = label("costLabel");
    YNCostLabel = label("YNCostLabel");
    detailLabel = label("detailLabel");
    JinzhuanSprite = sprite("JinzhuanSprite");
    priceIconSprite = sprite("priceIconSprite");
    YNCostSprite = sprite("YNCostSprite");
    textBg = b.TryGet<Engine::UITexture>("textBg");
}

// Slots count from 1. A refused slot or a missing proxy returns before anything is changed, so the
// card keeps what it showed.
void ActivityCardTemplate::SetData(uint32_t index, uint32_t activityId) {
    // This range also protects the two three-entry tables below, which are read at index - 1.
    if (index < 1 || index > 3) {
        GameBase::MDebug::LogWarning("month card of slot " + std::to_string(index) +
                                     " refused: slots are 1 to 3");
        return;
    }
    Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    if (!proxy)
        return;
    proxy->InitCardDatas();
    const Model::CardStatusInfo* status = proxy->GetCardStatus(index);
    mShopGoodsInfo = proxy->GetCardGoodsInfo(index);
    Model::ClientActivityPtr activity = proxy->GetClientActivityById(activityId);
    ServerIndex = index;
    static const char* const backgrounds[] = {"texture/huodong_yueka_bg_m", "texture/huodong_wuxianka_bg_m",
                                              "texture/huodong_wuxianka2_bg_m"};
    static const uint8_t orders[] = {1, 3, 2};
    // Slots 1, 2 and 3 get the orders 1, 3 and 2, so the second slot has the highest order.
    SortingOrder = orders[index - 1];
    if (textBg) {
        UI::ViewParts::LanguageMaterial(textBg.get(), backgrounds[index - 1]);
        textBg->MakePixelPerfect();
    }

    // Values of a card row: values[slot - 1] is the daily reward, values[1] the lifetime card's too.
    auto value = [&activity](int64_t k) { return activity ? Model::At(activity->values(), k) : 0u; };
    // The icon view is created once and kept in bigView; later calls only give it new goods, so
    // icons don't pile up under cardIcon.
    if (cardIcon && mShopGoodsInfo && !mShopGoodsInfo->goods.empty()) {
        UI::GameResBigView* icon = nullptr;
        if (!bigView) {
            icon = UI::GameResUtil::GetBaseResBigView(cardIcon.get(), true);
            if (icon) {
                icon->isShowResDrop = true;
                icon->isEnabledCollider = true;
                bigView = icon->gameObject();
            }
        } else {
            icon = bigView->GetComponent<UI::GameResBigView>();
        }
        if (icon)
            icon->GameResData(mShopGoodsInfo->goods.front());
    }
    // Slot 2 gets its detail text here, in either state, which is why both branches below leave
    // detailLabel alone for it. The other slots show a number of days there instead.
    if (index == 2) {
        Label(detailLabel, Language::GetLanguageById(WordCardDetail2, value(1)));
        Label(cardTitleLabel, Language::GetLanguageById(WordTitle2));
    } else {
        Label(cardTitleLabel, Language::GetLanguageById(index == 1 ? WordTitle1 : WordTitle3));
    }

    // A missing status counts as not bought.
    if (status && status->HasBoughtCard()) {
        Label(cardDescLabel, Language::GetLanguageById(WordBoughtDesc, value(index - 1)));
        Show(NoCardTemplete, false);
        Show(JinzhuanSprite, true);
        Show(priceIconSprite, false);
        Show(costLabel, false);
        Label(YNCostLabel, "");
        Show(YNCostSprite, false);
        // The button and the received mark are opposites: once today's reward is taken, the button
        // goes and the mark appears.
        Show(cardReceiveBtn, !status->AlreadyReceivedToday());
        Label(cardBtnLabel, Language::GetLanguageById(WordClaim));
        Show(cardAlreadyReceivedLabel, status->AlreadyReceivedToday());
        if (status->AlreadyReceivedToday() && cardAlreadyReceivedLabel)
            if (auto* l = cardAlreadyReceivedLabel->GetComponent<Engine::UILabel>())
                l->text(Language::GetLanguageById(WordReceived));
        // For slot 3 with 12 days left, the text gets 12 and value(2), the third entry of the
        // activity's values.
        if (index != 2)
            Label(detailLabel,
                  Language::GetLanguageById(WordDaysLeft, status->RemainDays(), value(index - 1)));
        return;
    }
    Label(cardDescLabel, Language::GetLanguageById(WordNotBought));
    // Without goods info the two gift numbers keep their earlier text, while the price below falls
    // back to 0.
    if (mShopGoodsInfo) {
        Label(resNum1, std::to_string(mShopGoodsInfo->goodGift));
        // Only the first gift's count is shown, and an empty gift list gives "0".
        Label(resNum2, mShopGoodsInfo->gifts.empty() ? std::string("0")
                                                     : std::to_string(mShopGoodsInfo->gifts.front().count));
    }
    Show(priceIconSprite, true);
    Show(costLabel, true);
    const uint64_t price =
        mShopGoodsInfo ? Recharge::Model::RechargeShopProxy::GetCurrentPrice(*mShopGoodsInfo, 1) : 0;
    ActivityPages::ShowMoneyPrice(priceIconSprite.get(), costLabel.get(), YNCostSprite.get(),
                                  YNCostLabel.get(), ActivityPages::PriceText(static_cast<uint32_t>(price)));
    Show(cardReceiveBtn, true);
    // Clears the claim text that the bought state may have left on the button.
    Label(cardBtnLabel, "");
    Show(cardAlreadyReceivedLabel, false);
    if (index != 2) {
        // The full duration comes from the game data by slot number; a slot without an entry shows
        // 0 days.
        const auto& days = Game::GameData::GetGameData().cardEffectDays;
        auto d = days.find(index);
        Label(detailLabel,
              Language::GetLanguageById(WordCardDays, d == days.end() ? 0u : d->second, value(index - 1)));
    }
}

}  // namespace Zel::Activity::View
