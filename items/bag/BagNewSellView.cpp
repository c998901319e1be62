/*
 * Runs a sale from one bag tab. SetBaseInfo rebuilds the grid with a cell per sellable entry, and
 * a cell's toggle reports to ClickItem, which keeps chosenItems, price.count and chosenAmount in
 * step. ClickSell turns the choice into identities and counts, asks for confirmation, masks the
 * input and hands them to the tab. The result comes back through the item model's event to
 * Proc_SaleItemRet, which lifts the mask and, on success, clears the choice and rebuilds the list.
 * ClickChooseQuality opens the chooser, whose ticks arrive through the same cell toggles.
 */
#include "items/bag/BagNewSellView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "items/bag/BagNewSellChooseQualityView.h"
#include "items/bag/BagNewSellItemTemplate.h"
#include "items/model/ItemProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::BagNew::View {

using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
using UI::ViewParts::Label;
constexpr uint32_t WordSell = 17910022;
constexpr uint32_t WordChosen = 17910023;
constexpr uint32_t WordTotal = 17910024;
constexpr uint32_t WordChooseQuality = 17910025;
constexpr uint32_t WordNothingChosen = 17910028;
constexpr uint32_t WordConfirm = 17910030;
constexpr uint32_t WordEmpty = 17910034;

}  // namespace

void BagNewSellView::RegisterDelegates() {
    if (auto* items = Item::Model::ItemProxy::Instance()) {
        items->Event_SaleItemHandler.Add(this, &BagNewSellView::Proc_SaleItemRet);
        // Remembers that the handler was added, so UnregisterDelegates does not try to remove one
        // that never was.
        m_hooked = true;
    } else {
        MDebug::LogError("bag sell view without the item model");
    }
}

void BagNewSellView::UnregisterDelegates() {
    if (m_hooked)
        if (auto* items = Item::Model::ItemProxy::Instance())
            items->Event_SaleItemHandler.Remove(this, &BagNewSellView::Proc_SaleItemRet);
    // Closing while a sale is on its way must not leave the input blocked.
    if (m_masked)
        UI::Alert::HideMaskView();
}

void BagNewSellView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    svItems = parts.TryGet<Engine::UIScrollView>("core/svItems");
    gdItems = parts.TryGet<Engine::UIGrid>("core/svItems/gdItems");
    templateCell = self->Find("core/template");
    lbTitle = parts.TryGet<Engine::UILabel>("core/lbTitle");
    lbChosenAmount = parts.TryGet<Engine::UILabel>("core/lbChosenAmount");
    lbSellBtn = parts.TryGet<Engine::UILabel>("core/btnSell/Label");
    lbChooseQualityBtn = parts.TryGet<Engine::UILabel>("core/btnChooseQuality/Label");
    lbEmptyListHint = parts.TryGet<Engine::UILabel>("core/lbEmptyListHint");
    totalPrice = parts.TryGet<UI::CommonCoinUI>("core/totalPrice");
    RegisterMessage("ClickSell", [this](const Engine::MessageArg&) { ClickSell(); });
    RegisterMessage("ClickChooseQuality", [this](const Engine::MessageArg&) { ClickChooseQuality(); });
    if (templateCell)
        templateCell->SetActive(false);
    Label(lbTitle, Language::GetLanguageById(WordSell));
    Label(lbSellBtn, Language::GetLanguageById(WordSell));
    Label(lbChooseQualityBtn, Language::GetLanguageById(WordChooseQuality));
    Label(lbChosenAmount, Language::GetLanguageById(WordChosen, 0));
    Label(lbEmptyListHint, Language::GetLanguageById(WordEmpty));
    chosenAmount = 0;
    chosenItems.clear();
}

void BagNewSellView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

// Reads the cells from the grid's children, in child order, leaving out children without the
// component or already being destroyed. The pointers are borrowed and must not be kept past the
// next SetBaseInfo, which destroys the cells.
std::vector<BagNewSellItemTemplate*> BagNewSellView::Cells() const {
    std::vector<BagNewSellItemTemplate*> out;
    if (!gdItems)
        return out;
    Engine::SceneObject* grid = gdItems->gameObject();
    for (int i = 0; i < grid->childCount(); ++i)
        if (auto* cell = grid->GetChild(i)->GetComponent<BagNewSellItemTemplate>();
            cell && !grid->GetChild(i)->destroying())
            out.push_back(cell);
    return out;
}

// Does not touch chosenItems or chosenAmount; InitFixedObjects and Proc_SaleItemRet empty them
// beforehand, so the totals match a freshly built list.
void BagNewSellView::SetBaseInfo(Model::ITabInfo* tab) {
    _info = tab;
    if (gdItems) {
        Engine::SceneObject* grid = gdItems->gameObject();
        // Goes from the last child down, because destroying one at once shifts the later ones:
        // with three children, 2, 1, 0 meets each, while counting up would skip.
        for (int i = grid->childCount() - 1; i >= 0; --i)
            Engine::SceneObject::DestroyImmediate(grid->GetChild(i));
        gdItems->Reposition();
    }
    if (svItems)
        svItems->ResetPosition();
    if (!tab) {
        MDebug::LogWarning("bag sell view: no tab to sell from");
        return;
    }
    Model::EntryList& list = tab->ItemList(false);
    tab->SortOnSell(list);
    price = tab->GetDefaultSellPriceUnit();
    if (lbEmptyListHint)
        lbEmptyListHint->gameObject()->SetActive(list.empty());
    bool first = true;
    if (templateCell && gdItems)
        for (const Model::Entry& entry : list) {
            if (!entry || !entry->CanSell())
                continue;
            Engine::SceneObject* cell =
                Engine::SceneObject::Instantiate(templateCell.get(), gdItems->gameObject());
            cell->name(std::to_string(entry->GetItemIdentity()));
            cell->SetActive(true);
            auto* part = cell->GetComponent<BagNewSellItemTemplate>();
            if (part) {
                part->SetData(tab, entry);
                if (part->toggle) {
                    Engine::Ref<BagNewSellItemTemplate> ref(part);
                    part->toggle->onChange.Add(this, [this, ref](Engine::UIToggle*) {
                        if (BagNewSellItemTemplate* c = ref.get())
                            ClickItem(c);
                    });
                }
            }
            // The first sellable entry alone decides the total's sub id; if it has no price, the
            // tab's default stays, whatever the later entries carry.
            if (first) {
                first = false;
                if (auto sale = entry->GetSellPrice())
                    price.subId = sale->subId;
            }
        }
    if (gdItems)
        gdItems->Reposition();
    if (svItems)
        svItems->ResetPosition();
    RefreshChosenData();
}

void BagNewSellView::RefreshChosenData() {
    if (totalPrice)
        totalPrice->SetGameResType(price, WordTotal, price.count, false);
    Label(lbChosenAmount, Language::GetLanguageById(WordChosen, chosenAmount));
}

// Compares the toggle with chosenItems, so a repeated report of the same state changes nothing.
// With an entry of 3 pieces and a sale count of 50, ticking takes price.count from 0 to 50 and
// chosenAmount from 0 to 3; unticking takes both back.
void BagNewSellView::ClickItem(BagNewSellItemTemplate* cell) {
    if (!cell || !cell->ItemInfo() || !cell->toggle)
        return;
    const uint64_t key = cell->ItemInfo()->GetItemIdentity();
    const bool on = cell->toggle->value();
    auto it = chosenItems.find(key);
    if (on && it == chosenItems.end()) {
        // An entry without a price is not recorded here, so ClickSell leaves it out even though
        // its toggle is on.
        if (auto sale = cell->ItemInfo()->GetSellPrice()) {
            chosenItems.emplace(key, sale->count);
            price.count += sale->count;
            chosenAmount += cell->ItemCount();
        }
    } else if (!on && it != chosenItems.end()) {
        // Takes off the price that was added, not the current one, which may have changed since.
        // Both deductions stop at 0, where an unsigned value would wrap round.
        const uint32_t added = it->second;
        price.count = price.count > added ? price.count - added : 0;
        chosenAmount = chosenAmount > cell->ItemCount() ? chosenAmount - cell->ItemCount() : 0;
        chosenItems.erase(key);
    }
    RefreshChosenData();
}

void BagNewSellView::ClickSell() {
    if (chosenItems.empty()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNothingChosen));
        return;
    }
    if (!_info)
        return;
    // Each entry sells the count its cell showed when the player chose it.
    tsl::ordered_map<uint64_t, uint32_t> shown;
    for (const BagNewSellItemTemplate* cell : Cells())
        if (cell->ItemInfo())
            shown.emplace(cell->ItemInfo()->GetItemIdentity(), cell->ItemCount());
    std::vector<uint64_t> identities;
    std::vector<uint32_t> counts;
    // Fills two parallel lists in the order of choosing, which tsl::ordered_map keeps: counts[i]
    // belongs to identities[i]. An entry that no longer has a cell goes in with 0.
    for (const auto& [key, added] : chosenItems) {
        identities.push_back(key);
        auto count = shown.find(key);
        counts.push_back(count != shown.end() ? count->second : 0);
    }
    std::string text;
    // A nonzero result is the word id of a warning, shown in place of the usual text with amount,
    // tab and price.
    if (uint32_t warning = _info->ShouldAlertWhenSell(identities))
        text = Language::GetLanguageById(warning);
    else
        text = Language::GetLanguageById(WordConfirm, chosenAmount, _info->TabLabel(), price.count,
                                         UI::GameResUtil::GetGameResColorName(
                                             price, UI::GameUtil::GetColorByQuality(Game::EQuality::Purple)));
    Model::ITabInfo* tab = _info;
    // The alert may outlive this screen, so it holds a Ref and sells nothing once the view is
    // gone. The lists are copied, so later ticks do not alter what was confirmed.
    Engine::Ref<BagNewSellView> self(this);
    UI::Alert::ConfirmWithClose("", text,
                                [self, tab, identities, counts] {
                                    BagNewSellView* view = self.get();
                                    if (!view)
                                        return;
                                    // Blocks a second sale until this one's result is in.
                                    UI::Alert::ShowMaskView();
                                    // Set before ActionSell, so that a result arriving during the
                                    // call already finds the mask to lift.
                                    view->m_masked = true;
                                    tab->ActionSell(identities, counts);
                                },
                                {});
}

void BagNewSellView::ClickChooseQuality() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view = ui ? ui->Open<BagNewSellChooseQualityView>(ChooseQualityPath) : nullptr)
        if (_info)
            view->SetQualityList(_info->QualityList());
}

void BagNewSellView::Proc_SaleItemRet(uint32_t result) {
    // The mask goes whatever the result, but a failed sale keeps the choice, so it can be sent
    // again.
    if (m_masked) {
        m_masked = false;
        UI::Alert::HideMaskView();
    }
    if (result != 0)
        return;
    price.count = 0;
    chosenAmount = 0;
    chosenItems.clear();
    // SetBaseInfo leaves early without a tab, before its own refresh, so the zeros are shown here
    // first.
    RefreshChosenData();
    SetBaseInfo(_info);
}

}  // namespace Zel::BagNew::View
