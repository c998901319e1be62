/*
 * Runs the dialog that combines a stack of fragments into the first target listed in the
 * fragment's data row. The opener must call SetItemInfo before Start, because Start draws the
 * window from the stored stack and only then subscribes to the item model. Confirming sends a
 * request under a short lock, and the combine event closes the dialog. The stored stack supplies
 * what is displayed, while the stored id is used to look the stack up again and to send the
 * request.
 */
#include "items/itembag/CombineChipView.h"

#include <string>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "items/model/ItemController.h"
#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"

namespace Zel::Item::View {

using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// Both comparisons that pick between these colours use >=, so owning exactly the required amount
// already counts as enough.
const Engine::Color kEnough{0.8f, 1, 0, 1};
const Engine::Color kShort{1, 0, 0, 1};
}  // namespace

// Binds parts and fixed captions only and reads no item data. Any part may be absent from the
// prefab, which is why later code tests each reference before using it.
void CombineChipView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_lbTitle = parts.TryGet<Engine::UILabel>("core/m_lbTitle");
    m_lbChipCount = parts.TryGet<Engine::UILabel>("core/m_lbChipCount");
    m_lbItemName = parts.TryGet<Engine::UILabel>("core/m_lbItemName");
    m_lbErrorMsg = parts.TryGet<Engine::UILabel>("core/m_lbErrorMsg");
    m_lbCombineCost = parts.TryGet<Engine::UILabel>("core/m_objectCost/m_lbCombineCost");
    m_lbCostCount = parts.TryGet<Engine::UILabel>("core/m_objectCost/m_lbCostCount");
    m_lbConfirmCombine = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    m_spChipIconRoot = gameObject()->Find("core/m_spChipIconRoot");
    m_spItemIconRoot = gameObject()->Find("core/m_spItemIconRoot");
    m_objectCost = gameObject()->Find("core/m_objectCost");
    if (m_lbCombineCost)
        m_lbCombineCost->text(Language::GetLanguageById(WordCombineCost));
    if (m_lbConfirmCombine)
        m_lbConfirmCombine->text(Language::GetLanguageById(WordConfirmCombine));
    // Messages are matched by these strings, so renaming a method does not rename its message. The
    // lambdas drop the message argument because the handlers take none.
    RegisterMessage("ClickConfirmCombine", [this](const Engine::MessageArg&) { ClickConfirmCombine(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
}

void CombineChipView::Start() {
    // Drawn before the model is looked up, so the window still gets its content when the item
    // model is absent and only the event handling is lost.
    InitWindow();
    if (Model::ItemProxy* items = Model::ItemProxy::Instance()) {
        items->Event_CombineChipHandler.Add(this, &CombineChipView::Proc_CombineChipRet);
        items->Event_RemoveItemHandler.Add(this, &CombineChipView::OnRemoved);
        m_hooked = true;
    } else {
        MDebug::LogError("combine dialog without the item model");
    }
}

void CombineChipView::OnDestroy() {
    // Start sets the flag only after adding both handlers, so a dialog that never subscribed has
    // nothing to remove. Each Add there needs its matching Remove here, or the event would keep a
    // handler for a destroyed dialog.
    if (!m_hooked)
        return;
    // Fetched again rather than remembered from Start, since the model may already be gone at
    // teardown.
    if (Model::ItemProxy* items = Model::ItemProxy::Instance()) {
        items->Event_CombineChipHandler.Remove(this, &CombineChipView::Proc_CombineChipRet);
        items->Event_RemoveItemHandler.Remove(this, &CombineChipView::OnRemoved);
    }
}

// Stores the values without redrawing, so a call after Start does not update the title, names or
// icons.
void CombineChipView::SetItemInfo(std::shared_ptr<Model::ItemInfo> item, uint32_t itemId) {
    m_ChipItemInfo = std::move(item);
    m_chipItemUid = itemId;
}

// Returns display text, or an empty string for a seed whose name is not found; the caller then
// shows a blank name instead of stopping.
std::string CombineChipView::TargetName(const Game::GameResData& target) {
    // Seeds belong to the farm, which answers their names through its resource source.
    if (target.eGameResType == Game::EGameResType::Seed) {
        if (std::string name = UI::GameResUtil::GetGameResName(target); !name.empty())
            return name;
        MDebug::LogWarning("combine target seed " + std::to_string(target.subId) + " has no name");
        return {};
    }
    return Language::GetLanguageById(TargetNameWord(target));
}

// Maps the target to a language id by looking in the table for its kind. A missing row breaks out
// of the switch just as an unknown kind does, so both end in the same warning and return 0.
uint32_t CombineChipView::TargetNameWord(const Game::GameResData& target) {
    switch (target.eGameResType) {
        case Game::EGameResType::ITEM:
            if (auto row = Model::ItemData::GetItemData(target.subId))
                return row->nameUiWordsId;
            break;
        case Game::EGameResType::HERO:
            if (auto row = Hero::Model::HeroData::GetHeroData(target.subId))
                return row->heroNameWordsId;
            break;
        case Game::EGameResType::EQUIP:
            if (auto row = Hero::Model::EquipNewData::GetEquipNewData(target.subId))
                return row->equipName;
            break;
        default:
            break;
    }
    MDebug::LogWarning("combine target " + std::to_string(target.subId) + " of kind " +
                       std::to_string(static_cast<int>(target.eGameResType)) + " has no name");
    return 0;
}

// With 30 owned and 50 needed this writes "30/50" in kShort and shows the shortage message; with
// 50 owned it writes "50/50" in kEnough and hides it. Without a fragment or data row the need is
// 0, so any count passes as enough.
void CombineChipView::ShowCount(uint32_t owned) {
    const uint32_t needed =
        m_ChipItemInfo && m_ChipItemInfo->data ? m_ChipItemInfo->data->pointComItemVal : 0;
    if (m_lbChipCount) {
        m_lbChipCount->text(std::to_string(owned) + "/" + std::to_string(needed));
        m_lbChipCount->color(owned >= needed ? kEnough : kShort);
    }
    if (m_lbErrorMsg) {
        m_lbErrorMsg->text(Language::GetLanguageById(WordShort));
        m_lbErrorMsg->gameObject()->SetActive(owned < needed);
    }
}

void CombineChipView::InitWindow() {
    if (m_objectCost)
        m_objectCost->SetActive(false);
    // The references below point into this row, which is reached through m_ChipItemInfo, so
    // nothing in this method may replace that pointer while they are in use.
    if (!m_ChipItemInfo || !m_ChipItemInfo->data) {
        MDebug::LogError("combine dialog without a fragment");
        return;
    }
    const Model::ItemData& row = *m_ChipItemInfo->data;
    // The list may be absent as well as empty, and the pointer has to be tested first. A fragment
    // with no target leaves quietly here, and ClickConfirmCombine logs a warning if the player
    // confirms anyway.
    if (!row.pointComItemIDArr() || row.pointComItemIDArr()->empty())
        return;
    const Game::GameResData& target = row.pointComItemIDArr()->front();
    const std::string name = TargetName(target);
    // In the label's markup a bracketed colour code starts a colour and [-] ends one, so the
    // title's own colour is closed before the name begins. The name here takes the fragment's
    // quality colour, while the item name label below is coloured by the target.
    if (m_lbTitle)
        m_lbTitle->text(Language::GetLanguageById(WordTitle) + " [-][" +
                        UI::GameUtil::GetColorStringByQuality(static_cast<uint32_t>(row.quality)) + "]" +
                        name + "[-]");
    if (m_lbItemName) {
        m_lbItemName->text(name);
        m_lbItemName->color(UI::GameUtil::GetColorByGameRes(target));
    }
    // The icon receives the count held when the window is drawn; later calls to ShowCount change
    // only the labels.
    if (m_spChipIconRoot)
        if (auto* icon = UI::GameResUtil::GetBaseResBigView(m_spChipIconRoot.get(), true))
            icon->GameResData({Game::EGameResType::ITEM, row.itemId, m_ChipItemInfo->m_uiCount});
    if (m_spItemIconRoot)
        if (auto* icon = UI::GameResUtil::GetBaseResBigView(m_spItemIconRoot.get(), true))
            icon->GameResData(target);
    ShowCount(m_ChipItemInfo->m_uiCount);
    // Stops at the first entry whose subId is Gold and passes over the rest. With no GameProxy the
    // owned gold counts as 0, so any cost above zero is written in kShort.
    for (const Game::GameResData& cost : row.getComposeCostArr()) {
        if (cost.subId != static_cast<uint32_t>(Game::EBaseResType::Gold))
            continue;
        if (m_lbCostCount) {
            const Game::GameProxy* game = Game::GameProxy::Instance();
            const uint32_t gold = game ? game->GetBaseRes(Game::EBaseResType::Gold) : 0;
            m_lbCostCount->text(std::to_string(cost.count));
            m_lbCostCount->color(gold >= cost.count ? kEnough : kShort);
        }
        break;
    }
}

// Checks run before the lock is taken, so a refused click leaves the button usable at once. The
// target is the same first list entry that InitWindow displays.
void CombineChipView::ClickConfirmCombine() {
    if (!_canConfirm)
        return;
    if (!m_ChipItemInfo || !m_ChipItemInfo->data || !m_ChipItemInfo->data->pointComItemIDArr() ||
        m_ChipItemInfo->data->pointComItemIDArr()->empty()) {
        MDebug::LogWarning("combine dialog: the fragment has no combine target");
        return;
    }
    const Game::GameResData& target = m_ChipItemInfo->data->pointComItemIDArr()->front();
    // An equipment piece or item may share its number with an owned hero; only a hero target is refused.
    if (target.eGameResType == Game::EGameResType::HERO)
        if (const auto* heroes = Hero::Model::HeroProxy::instance)
            for (const auto& hero : heroes->GetHeroesList())
                if (hero && hero->TemplateId() == target.subId) {
                    UI::Alert::FlyWordErr(Language::GetLanguageById(WordHeroOwned));
                    return;
                }
    // Locked before sending so that repeated clicks cannot send a second request while the timer
    // runs. The timer alone unlocks it here, whether or not an answer has come, so a lost answer
    // does not leave the button dead.
    _canConfirm = false;
    Invoke("EnableConfirm", CONFIRM_LOCK_SECONDS, [this] { EnableConfirm(); });
    if (Controller::ItemController* c = Controller::ItemController::Instance())
        c->SendMsg_C2S_CombineItem(m_chipItemUid, Controller::ItemController::ECombineType::Combine, 1, 0);
}

void CombineChipView::ClickClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

// Looks the stack up again by id and replaces the stored pointer, so later reads see the current
// stack. If 80 fragments drop to 30 with 50 needed, the label changes to "30/50" and the dialog
// stays open.
void CombineChipView::RefreshCombineCount() {
    const Model::ItemProxy* items = Model::ItemProxy::Instance();
    Model::ItemProxy::Stack stack = items ? items->GetItemInfo(m_chipItemUid) : nullptr;
    if (stack) {
        m_ChipItemInfo = stack;
        ShowCount(stack->m_uiCount);
        return;
    }
    // A stack that is gone and an absent item model both end here: the count drops to 0 against
    // the old row's need, then the window closes.
    ShowCount(0);
    ClickClose();
}

// The event brings no arguments, so any combine result closes the dialog, without checking which
// fragment it was for.
void CombineChipView::Proc_CombineChipRet() {
    ClickClose();
}

}  // namespace Zel::Item::View
