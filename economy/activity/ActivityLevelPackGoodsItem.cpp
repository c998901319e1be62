/*
 * Shows one goods of the front level pack and opens the shop's quantity chooser for it. CreateList
 * in ActivityLevelGiftView makes a fresh row and calls SetInfo, which keeps its own copy of the
 * goods for ClickBuy. It also stores the activity id and row index that SendAwardInfo later puts
 * into its reward request. A row whose goods are missing still appears, but has nothing to buy.
 */
#include "economy/activity/ActivityLevelPackGoodsItem.h"

#include "economy/activity/ActivityController.h"
#include "economy/shop/BuyGoodChooseNumView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/EGameResType.h"
#include "items/rewards/GetSelectAwardView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

// The base binds its own parts first; the button and reward label used in SetInfo are not looked
// up here.
void ActivityLevelPackGoodsItem::BindRow() {
    ActivityCommonListItemTemplate::BindRow();
    const Engine::UIBinder b(gameObject());
    m_labelDiamond = b.TryGet<Engine::UILabel>("m_labelDiamond");
    m_labelReward = b.TryGet<Engine::UILabel>("m_labelReward");
    m_lableDiscount = b.TryGet<Engine::UILabel>("m_lableDiscount");
    m_labelBuyCount = b.TryGet<Engine::UILabel>("m_labelBuyCount");
    m_spriteDiamond = b.TryGet<Engine::UISprite>("m_spriteDiamond");
    m_spriteAlreadyGet = gameObject()->Find("m_spriteAlreadyGet");
    grid = b.TryGet<Engine::UIGrid>("grid");
    RegisterMessage("ClickBuy", [this](const Engine::MessageArg&) { ClickBuy(); });
}

void ActivityLevelPackGoodsItem::SetInfo(const Shop::Model::GoodsInfo* goods, const Model::ClientData& row) {
    if (grid)
        UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    // The old view was a child of the grid just cleared, so the reference is dropped with it and
    // stays null when there is no resource to show.
    resBigView = nullptr;
    if (!goods) {
        GameBase::MDebug::LogWarning("level pack: goods of row " + std::to_string(row.i) +
                                     " is not in the activity shop");
        goodsInfo.reset();
    } else {
        goodsInfo = *goods;
    }
    // Only the first resource of the goods is displayed. Its count is shown from 2 upwards, and
    // the detail option is on for items only.
    if (goodsInfo && !goodsInfo->resDatas.empty() && grid) {
        const Game::GameResData& first = goodsInfo->resDatas.front();
        resBigView = UI::GameResUtil::GetBaseResBigView(grid->gameObject(), true);
        if (resBigView) {
            resBigView->isEnabledCollider = true;
            resBigView->isShowTip = true;
            resBigView->isShowCount = first.count > 1;
            resBigView->IsShowDetail = first.eGameResType == Game::EGameResType::ITEM;
            resBigView->GameResData(first);
        }
    }
    const auto prices = goodsInfo ? goodsInfo->priceTypes() : std::vector<Game::GameResDataForSorting>{};
    // Only the first price is shown, its subId choosing the base resource icon. Goods without a
    // price leave the icon and label as they were.
    if (!prices.empty()) {
        if (m_spriteDiamond) {
            if (const UI::UIMgr* ui = UI::UIMgr::Instance())
                m_spriteDiamond->atlas(ui->GetAtlas(UI::GameResUtil::BASE_RES_ATLAS));
            m_spriteDiamond->spriteName(
                UI::GameResUtil::GetBaseResIcon(static_cast<Game::EBaseResType>(prices.front().subId)));
        }
        if (m_labelDiamond)
            m_labelDiamond->text(std::to_string(prices.front().count));
    }
    m_id = row.id;
    m_index = row.i;
    m_listSources.insert(m_listSources.end(), row.sources.begin(), row.sources.end());
    // A negative remainder is shown as 0, and missing goods also count as 0 left.
    const int64_t left = goodsInfo ? std::max<int64_t>(goodsInfo->remainCanBuyNum, 0) : 0;
    if (m_labelBuyCount)
        m_labelBuyCount->text(Language::GetLanguageById(WordLeft, left));
    const float discount = goodsInfo ? goodsInfo->discount() : 0;
    if (m_lableDiscount) {
        // A discount of 0 means there is none, so the label is hidden.
        m_lableDiscount->gameObject()->SetActive(discount != 0);
        m_lableDiscount->text(Language::GetLanguageById(WordDiscount, discount));
    }
    if (grid)
        grid->Reposition();
    // A row without its goods offers nothing to buy.
    SetBtnLabelStat([this] { return goodsInfo.has_value(); }, left == 0 ? 1 : 0, false, WordBuy, WordBought,
                    WordNotReached);
    // This row does not use the base's reward label and hides it whatever the goods are.
    if (GetRewardLabel)
        GetRewardLabel->gameObject()->SetActive(false);
}

// The quantity and the purchase itself are left to the chooser. If the window cannot be opened,
// the click has no effect.
void ActivityLevelPackGoodsItem::ClickBuy() {
    if (!goodsInfo)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* chooser =
            ui ? ui->Open<Shop::View::BuyGoodChooseNumView>(Shop::View::BuyGoodChooseNumView::PrefabPath)
               : nullptr)
        chooser->SetGoodData(&*goodsInfo);
}

void ActivityLevelPackGoodsItem::SendAwardInfo(int32_t index, int32_t count) {
    // The callback takes copies of these values instead of the row, because CreateList can destroy
    // and rebuild the rows while the dialog is still open.
    const uint32_t id = m_id, row = m_index;
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordConfirm),
                                [id, row, index, count] {
                                    // The selection window is closed once the player confirms,
                                    // before the request goes out. Declining runs an empty
                                    // callback and leaves it open.
                                    if (UI::UIMgr* ui = UI::UIMgr::Instance())
                                        ui->Close(GetAward::View::GetSelectAwardView::PrefabPath);
                                    // The request counts choices from 1, so index 0 is sent as
                                    // "1". The count is raised to at least 1 before the cast, as a
                                    // negative number would otherwise become a huge unsigned one:
                                    // -1 is sent as 1.
                                    if (auto* controller = Controller::ActivityController::Instance())
                                        controller->RequestActivityReward(
                                            id, row, std::to_string(index + 1),
                                            static_cast<uint32_t>(std::max(count, 1)));
                                },
                                {});
}

}  // namespace Zel::Activity::View
