/*
 * Shows one sale row and starts its purchase along a route chosen by the type passed to SetData.
 * Type 61 is paid through Recharge with the goods that SetData looked up. Type 10 opens the number
 * chooser with the row's data. Other types open the award dialog, whose answer passes through
 * SendChoice and a confirmation before the reward is requested. SetData has to run first, because
 * ClickBuy works from the row, type and goods it saved.
 */
#include "economy/activity/ActivitySaleTemplate.h"

#include <algorithm>

#include "economy/activity/ActivityController.h"
#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/recharge/RechargeShopType.h"
#include "economy/shop/BuyGoodChooseNumView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "items/rewards/GetSelectAwardView.h"
#include "platform/SdkBase.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

void ActivitySaleTemplate::BindRow() {
    ActivityCommonListItemTemplate::BindRow();
    const Engine::UIBinder b(gameObject());
    m_labelBuyCount = b.TryGet<Engine::UILabel>("m_labelBuyCount");
    m_labelDiamond = b.TryGet<Engine::UILabel>("ReceiveBtn/m_labelDiamond");
    m_labelTitle = b.TryGet<Engine::UILabel>("m_labelTitle");
    YNCostLabel = b.TryGet<Engine::UILabel>("ReceiveBtn/YNCostLabel");
    m_spriteDiamond = b.TryGet<Engine::UISprite>("ReceiveBtn/m_spriteDiamond");
    YNCostSprite = b.TryGet<Engine::UISprite>("ReceiveBtn/YNCostSprite");
    m_gridReward = b.TryGet<Engine::UIGrid>("m_gridReward");
    RegisterMessage("ClickBuy", [this](const Engine::MessageArg&) { ClickBuy(); });
}

// getTime is the purchase limit and rewardGot the number already bought: 5 and 2 leave 3, while 2
// and 5 give 0 instead of wrapping around. A getTime of 0 also yields 0, so SetData tests getTime
// itself before showing the count.
uint32_t ActivitySaleTemplate::LeftOf(const Model::ClientData& row) {
    return row.getTime > row.rewardGot ? row.getTime - row.rewardGot : 0;
}

// Takes the smaller of what is left and what the diamonds can pay for. With 6 left, a price of 30
// and 100 diamonds, it is min(6, 3) = 3. With 20 diamonds the division gives 0, which the clamp
// raises to 1. A price of 0 skips the division.
int32_t ActivitySaleTemplate::ChooseMax(const Model::ClientData& row, uint32_t diamonds) {
    uint32_t n = LeftOf(row);
    if (row.maxValue != 0)
        n = std::min(n, diamonds / row.maxValue);
    return static_cast<int32_t>(std::clamp<uint32_t>(n, 1, 1000000));
}

void ActivitySaleTemplate::SetData(const Model::ClientData& row, uint32_t type) {
    // A copy is kept because the click comes later, when the caller's row may no longer exist.
    m_clientData.emplace(row);
    m_id = row.id;
    m_index = row.i;
    m_diamond = row.maxValue;
    m_type = type;
    // Cleared on each call, so a row filled again with another type does not keep the goods of the
    // earlier one.
    GoodsInfo = nullptr;
    if (m_labelBuyCount) {
        // The count is hidden when there is no limit; a limit of 5 with 2 bought shows "3/5".
        m_labelBuyCount->gameObject()->SetActive(row.getTime != 0);
        if (row.getTime != 0)
            m_labelBuyCount->text(Language::GetLanguageById(
                137000128, std::to_string(LeftOf(row)) + "/" + std::to_string(row.getTime)));
    }
    if (m_labelDiamond)
        m_labelDiamond->text(std::to_string(row.maxValue));
    if (m_labelTitle)
        m_labelTitle->text(row.childdesc);
    if (YNCostLabel)
        YNCostLabel->text("");
    if (YNCostSprite)
        YNCostSprite->gameObject()->SetActive(false);
    if (type == 61) {
        // values holds two goods ids per row, and the channel picks one of the pair: row 3 reads
        // entry 6 when YuanChannel() is true and entry 7 otherwise. An index past the end looks up
        // id 0, and if no goods are found the price text falls back to maxValue.
        const size_t k = 2 * static_cast<size_t>(row.i) + (ActivityPages::YuanChannel() ? 0 : 1);
        GoodsInfo = ActivityPages::ActivityGoods(k < row.values.size() ? row.values[k] : 0);
        ActivityPages::ShowMoneyPrice(
            m_spriteDiamond.get(), m_labelDiamond.get(), YNCostSprite.get(), YNCostLabel.get(),
            GoodsInfo ? ActivityPages::PriceText(*GoodsInfo) : std::to_string(row.maxValue));
    }
    ActivityPages::FillRewards(m_gridReward.get(), row.sources, 80);
    // The condition is constantly true, so the second argument alone tells an open row from a
    // sold-out one. It becomes 1 once rewardGot reaches a nonzero getTime, and stays 0 for a row
    // without a limit.
    SetBtnLabelStat([] { return true; }, row.getTime != 0 && row.rewardGot >= row.getTime ? 1 : 0, false,
                    137000090, 137000091, 137000026);
    // The buy button's face is the price on it.
    if (GetRewardLabel)
        GetRewardLabel->gameObject()->SetActive(false);
}

void ActivitySaleTemplate::ClickBuy() {
    if (!m_clientData)
        return;
    if (m_type == 61) {
        if (GoodsInfo)
            ActivityPages::Recharge(m_pay, GoodsInfo->PayShopId());
        // Returns even when no goods were found, so a type 61 row never falls through to the
        // dialogs below.
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    if (m_type == 10) {
        if (auto* chooser =
                ui->Open<Shop::View::BuyGoodChooseNumView>(Shop::View::BuyGoodChooseNumView::PrefabPath))
            chooser->SetGoodData(*m_clientData);
        return;
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a game proxy the balance counts as 0, which makes ChooseMax return 1 for a row with
    // a price.
    const uint32_t diamonds = game ? game->GetBaseRes(Game::EBaseResType::Diamond) : 0;
    auto* dialog =
        ui->Open<GetAward::View::GetSelectAwardView>(GetAward::View::GetSelectAwardView::PrefabPath);
    if (!dialog)
        return;
    google::protobuf::RepeatedPtrField<Protocol::ClientSource> sources(m_clientData->sources.begin(),
                                                                       m_clientData->sources.end());
    // The dialog can outlive this row, for example when the list is rebuilt under it. The callback
    // therefore holds a Ref and checks it, and an answer for a row that is gone is dropped.
    dialog->Open(
        [row = Engine::Ref<ActivitySaleTemplate>(this)](int32_t index, int32_t count) {
            if (ActivitySaleTemplate* self = row.get())
                self->SendChoice(index, count);
        },
        UI::GameResUtil::ParseGameResDataList(&sources), true, ChooseMax(*m_clientData, diamonds), 0,
        static_cast<int32_t>(m_diamond), 10032022, 10032023, 10032024);
}

// The id and index are copied into locals so that the confirmation does not touch the row, which
// may be gone by then. The choice is sent as text counted from 1: index 2 goes out as "3".
void ActivitySaleTemplate::SendChoice(int32_t index, int32_t count) {
    const uint32_t id = m_id, i = m_index;
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(135000025),
                                [id, i, index, count] {
                                    if (UI::UIMgr* ui = UI::UIMgr::Instance())
                                        ui->Close(GetAward::View::GetSelectAwardView::PrefabPath);
                                    if (auto* controller = Controller::ActivityController::Instance())
                                        controller->RequestActivityReward(id, i, std::to_string(index + 1),
                                                                          static_cast<uint32_t>(count));
                                },
                                {});
}

}  // namespace Zel::Activity::View
