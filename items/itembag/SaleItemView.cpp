/*
 * Runs a sale from widget binding to the server's answer. Awake binds the widgets and wires the
 * button messages, Start subscribes to base resource changes and to the sale result, and
 * SetItemInfo supplies the stack that the other methods read through m_ItemInfo. The step handlers
 * move m_uiSaleCount and redraw through ShowCount; confirming hands the item id and count to the
 * item controller and leaves the dialog open. Closing after a sale comes later, from
 * Proc_SaleItemRet, while gold increases take a separate path through Proc_SaleItemGetGold to the
 * reward pop-up.
 */
#include "items/itembag/SaleItemView.h"

#include <algorithm>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "items/model/ItemController.h"
#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/GetAwardController.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::Item::View {

using GameBase::MDebug;
using GameBase::Language::Language;

void SaleItemView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_spItemIcon = parts.TryGet<Engine::UISprite>("core/m_spItemIcon");
    m_spIsChip = parts.TryGet<Engine::UISprite>("core/m_spItemIcon/m_spIsChip");
    m_lbItemName = parts.TryGet<Engine::UILabel>("core/m_lbItemName");
    m_lbItemDesc = parts.TryGet<Engine::UILabel>("core/m_lbItemDesc");
    m_lbItemCount = parts.TryGet<Engine::UILabel>("core/m_lbItemCount");
    m_lbSaleCount = parts.TryGet<Engine::UILabel>("core/m_lbSaleCount");
    m_lbTotalPrice = parts.TryGet<Engine::UILabel>("core/m_lbTotalPrice");
    m_lbCanGain = parts.TryGet<Engine::UILabel>("core/m_lbCanGain");
    m_lbConfirmSale = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    m_lbCancelSale = parts.TryGet<Engine::UILabel>("core/btnCancel/Label");
    lbAddBtn = parts.TryGet<Engine::UILabel>("core/btnAddTen/Label");
    lbReduceBtn = parts.TryGet<Engine::UILabel>("core/btnMinusTen/Label");
    // The captions are written once here, while the click lambdas below read count_2 at the moment
    // of the click; changing the field later alters the step but not the label.
    if (lbAddBtn)
        lbAddBtn->text("+" + std::to_string(count_2));
    if (lbReduceBtn)
        lbReduceBtn->text("-" + std::to_string(count_2));
    if (m_lbCanGain)
        m_lbCanGain->text(Language::GetLanguageById(WordCanGain));
    if (m_lbConfirmSale)
        m_lbConfirmSale->text(Language::GetLanguageById(WordConfirmSale));
    if (m_lbCancelSale)
        m_lbCancelSale->text(Language::GetLanguageById(WordCancelSale));
    RegisterMessage("ClickAddOne",
                    [this](const Engine::MessageArg&) { ClickAddtionMultipeHandler(count_1); });
    RegisterMessage("ClickAddTen",
                    [this](const Engine::MessageArg&) { ClickAddtionMultipeHandler(count_2); });
    RegisterMessage("ClickMinusOne",
                    [this](const Engine::MessageArg&) { ClickMinusMultipeHandler(count_1); });
    RegisterMessage("ClickMinusTen",
                    [this](const Engine::MessageArg&) { ClickMinusMultipeHandler(count_2); });
    RegisterMessage("ClickConfirmSale", [this](const Engine::MessageArg&) { ClickConfirmSale(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
}

void SaleItemView::Start() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    Model::ItemProxy* items = Model::ItemProxy::Instance();
    // Both events are subscribed or neither is, so the single flag m_hooked tells OnDestroy
    // whether there is anything to undo.
    if (game && items) {
        game->setBaseResHandler.Add(this, &SaleItemView::Proc_SaleItemGetGold);
        items->Event_SaleItemHandler.Add(this, &SaleItemView::Proc_SaleItemRet);
        m_hooked = true;
    } else {
        MDebug::LogError("sale dialog without the player state or the item model");
    }
}

void SaleItemView::OnDestroy() {
    if (!m_hooked)
        return;
    // Both singletons are looked up again and tested one by one, so the loss of one does not keep
    // the other from being unsubscribed.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &SaleItemView::Proc_SaleItemGetGold);
    if (Model::ItemProxy* items = Model::ItemProxy::Instance())
        items->Event_SaleItemHandler.Remove(this, &SaleItemView::Proc_SaleItemRet);
}

void SaleItemView::SetItemInfo(std::shared_ptr<Model::ItemInfo> item) {
    m_ItemInfo = std::move(item);
    InitWindow();
}

bool SaleItemView::InitWindow() {
    // Tested before any widget is touched, so a failed call changes nothing on screen.
    if (!m_ItemInfo || !m_ItemInfo->data) {
        MDebug::LogError("ItemInfo is null.");
        return false;
    }
    const Model::ItemData& row = *m_ItemInfo->data;
    if (m_spItemIcon) {
        const Game::GameResData res{Game::EGameResType::ITEM, row.itemId, m_ItemInfo->m_uiCount};
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            m_spItemIcon->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(res)));
        m_spItemIcon->spriteName(row.itemIcon);
        // A HeroSoul icon is drawn at 88 by 88, the icon of any other item type at 107 by 107.
        const bool soul = row.itemType == Game::EItemType::HeroSoul;
        const int size = soul ? SOUL_ICON : ICON;
        m_spItemIcon->width(size);
        m_spItemIcon->height(size);
    }
    if (m_spIsChip) {
        // Three item types share the "soul" mark. For the rest the mark's object is switched off
        // rather than skipped, so refilling the dialog with another type cannot leave an old mark
        // visible.
        const bool marked = row.itemType == Game::EItemType::Chip ||
                            row.itemType == Game::EItemType::Stuff_equip ||
                            row.itemType == Game::EItemType::HeroSoul;
        m_spIsChip->gameObject()->SetActive(marked);
        if (marked)
            m_spIsChip->spriteName("soul");
    }
    if (m_lbItemName)
        m_lbItemName->text(Language::GetLanguageById(row.nameUiWordsId));
    if (m_lbItemCount)
        m_lbItemCount->text(Language::GetLanguageById(WordOwned, m_ItemInfo->m_uiCount));
    if (m_lbItemDesc)
        m_lbItemDesc->text(Language::GetLanguageById(row.desUiWordsId));
    ShowCount();
    return true;
}

// The total is the unit price times the chosen count: at 50 gold apiece, 3 items show 150. Without
// an item the count is still written and the price label keeps its text.
void SaleItemView::ShowCount() {
    if (m_lbSaleCount)
        m_lbSaleCount->text(std::to_string(m_uiSaleCount));
    if (m_lbTotalPrice && m_ItemInfo && m_ItemInfo->data)
        m_lbTotalPrice->text(std::to_string(m_ItemInfo->data->sellGolds * m_uiSaleCount));
}

// Adds in 64 bits so that the sum cannot wrap before it is cut to the owned count: with 7 owned, 1
// + 10 gives 11 and is stored as 7. With no item, or an empty stack, the result is 0, which
// ClickConfirmSale turns down.
void SaleItemView::ClickAddtionMultipeHandler(uint32_t step) {
    const uint32_t owned = m_ItemInfo ? m_ItemInfo->m_uiCount : 0;
    const uint64_t next = static_cast<uint64_t>(m_uiSaleCount) + step;
    m_uiSaleCount = static_cast<uint32_t>(std::min<uint64_t>(next, owned));
    ShowCount();
}

void SaleItemView::ClickMinusMultipeHandler(uint32_t step) {
    // Compares before subtracting because the count is unsigned and would wrap below zero. With a
    // step of 10, 12 becomes 2, while 11 and anything lower become 1; a count of 0 is also raised
    // to 1.
    m_uiSaleCount = m_uiSaleCount > step + 1 ? m_uiSaleCount - step : 1;
    ShowCount();
}

void SaleItemView::ClickConfirmSale() {
    if (!m_ItemInfo || !m_ItemInfo->data || m_uiSaleCount == 0) {
        MDebug::LogWarning("sale dialog: nothing to sell");
        return;
    }
    if (Controller::ItemController* c = Controller::ItemController::Instance())
        c->SendMsg_C2S_SaleItem(m_ItemInfo->data->itemId, m_uiSaleCount);
}

void SaleItemView::ClickClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

// Any result other than 0 leaves the dialog open with its item and count unchanged, so the player
// can adjust the count and confirm again.
void SaleItemView::Proc_SaleItemRet(uint32_t result) {
    if (result != 0)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    // On the view manager's own object, so the sound outlives the dialog.
    const std::string& sound = Game::GameData::GetGameData().soundUIsoldout;
    if (!sound.empty())
        UI::SoundMgr::PlayEff(ui->gameObject(), sound);
    ui->Close(m_strPrefabPath);
}

void SaleItemView::Proc_SaleItemGetGold(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue) {
    // Spending gold while the dialog is open is no gain to announce.
    if (type != Game::EBaseResType::Gold || newValue <= oldValue)
        return;
    // The guard above ensures that the unsigned difference is positive: gold going from 1000 to
    // 1150 announces 150. The amount comes from the balance itself, not from the price shown in
    // the dialog.
    if (auto* awards = GetAward::Controller::GetAwardController::Instance())
        awards->SetAwardList(std::vector<Game::GameResData>{
            {Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Gold), newValue - oldValue}});
}

}  // namespace Zel::Item::View
