/*
 * Builds the bag's tab buttons and cells and keeps them in step with the bag model. SetViewType
 * turns a function type into tabs; a toggle that turns on reaches ClickTab, which stores the index
 * and calls RefreshItemList. That method rebuilds the cells, filling a short list directly and
 * leaving a long one to OnUpdateItem through the wrap component. Model batches arrive in
 * RefreshItems, which chooses between a full rebuild and single cells and then ends the batch. The
 * shared state is m_TabIndex, which ShownTab resolves to a tab or null. InitFixedObjects has to
 * find the templates before anything can be drawn.
 */
#include "items/bag/BagNewView.h"

#include "engine/SceneObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UICustomWrapContent.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "items/bag/BagNewProxy.h"
#include "items/bag/BagNewSellView.h"
#include "items/bag/BagNewTabTemplate.h"
#include "items/bag/BagNewTemplate.h"
#include "ui/UIMgr.h"

namespace Zel::BagNew::View {

using Game::FunctionType;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::BagNewProxy;
using Model::EBagNewTabType;

// Static, so the bag views of a thread share one value. BagTabActions::SortItems reads it too, so
// a change calls for a new sort as well as a redraw.
thread_local bool BagNewView::_showNoHaveHeroChip = true;

namespace {
constexpr uint32_t WordSell = 17910022;
constexpr uint32_t WordHideNotOwned = 17919006;
// Filled with two numbers: the count held, then the cap.
constexpr uint32_t WordNumLimit = 139006008;
// The screens that change the bag behind it: their open or close redraws the list once more.
constexpr const char* WatchedViews[] = {"ui/bag_new/bag_new_sell_view", "ui/equipnew/equip_new_view",
                                        "ui/recycle/recycle_view",      "ui/hero/hero_arrange_view",
                                        "ui/get_award/get_award_view",  "ui/itembag/get_hero_view"};

// The order in each list fixes the tab indices. Other code tests them as plain numbers: index 0
// carries the bag-limit line and index 1 of BagNew_Hero is the chip tab, so reordering a list here
// would break those tests. A type outside the switch gets an empty list.
std::vector<EBagNewTabType> TabsOf(FunctionType type) {
    switch (type) {
        case FunctionType::EquipStrengthen:
            return {EBagNewTabType::Equip};
        case FunctionType::EquipRefine:
        case FunctionType::BagNew_Equip:
            return {EBagNewTabType::Equip, EBagNewTabType::Equip_Chip};
        case FunctionType::TreasureStrengthen:
        case FunctionType::TreasureRefine:
        case FunctionType::BagNew_Treasure:
            return {EBagNewTabType::Treasure};
        case FunctionType::HeroWing:
        case FunctionType::BagNew_Hero:
            return {EBagNewTabType::Hero, EBagNewTabType::Hero_Chip};
        default:
            return {};
    }
}

// Without a notifier the message is dropped and nothing is logged.
void Notify(const std::string& name, Observers::NotificationBody body = {}) {
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(name, std::move(body));
}
}  // namespace

void BagNewView::RegisterDelegates() {
    if (BagNewProxy* bag = BagNewProxy::Instance()) {
        bag->refreshItemsDelegate.Add(this, &BagNewView::RefreshItems);
        // Remembers that Add really ran, so that UnregisterDelegates removes the handler only in
        // that case.
        m_delegatesOn = true;
    } else {
        MDebug::LogError("bag view without the bag model");
    }
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        for (const char* path : WatchedViews)
            hub->RegisterObserver(path,
                                  Observers::NotifyCallback(this, &BagNewView::TryRefreshWhenSellViewClosed));
}

void BagNewView::UnregisterDelegates() {
    if (m_delegatesOn)
        if (BagNewProxy* bag = BagNewProxy::Instance())
            bag->refreshItemsDelegate.Remove(this, &BagNewView::RefreshItems);
    // Mirrors the registration: the same paths, with a callback built from the same object and
    // method. A path added to WatchedViews is covered on both sides.
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        for (const char* path : WatchedViews)
            hub->RemoveObserver(path,
                                Observers::NotifyCallback(this, &BagNewView::TryRefreshWhenSellViewClosed));
}

void BagNewView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    gdTabs = parts.TryGet<Engine::UIGrid>("core/gdTabs");
    // Beside the grid, not in it: the grid's children are the tabs alone, counted by index.
    templateTabs = self->Find("core/templateTabs");
    svItems = parts.TryGet<Engine::UIScrollView>("core/svItems");
    gdItems = self->Find("core/svItems/gdItems");
    wrapItems = gdItems ? gdItems->Find("wrapItems") : nullptr;
    templateCell = self->Find("core/template");
    goCloseBtn = self->Find("core/goCloseBtn");
    lbSellBtn = parts.TryGet<Engine::UILabel>("core/btnSell/Label");
    lbNumLimit = parts.TryGet<Engine::UILabel>("core/lbNumLimit");
    noHaveHeroChipObj = self->Find("core/noHaveHeroChipObj");
    lbNoHaveHeroChip = parts.TryGet<Engine::UILabel>("core/noHaveHeroChipObj/lbNoHaveHeroChip");
    spNoHaveHeroChip = self->Find("core/noHaveHeroChipObj/spNoHaveHeroChip");
    RegisterMessage("ClickSell", [this](const Engine::MessageArg&) { ClickSell(); });
    RegisterMessage("ClickChooseShowHeroChipBtn",
                    [this](const Engine::MessageArg&) { ClickChooseShowHeroChipBtn(); });
    // The templates stay inactive and serve only as sources for Instantiate; each clone is
    // activated on its own.
    if (templateTabs)
        templateTabs->SetActive(false);
    if (templateCell)
        templateCell->SetActive(false);
    if (lbSellBtn)
        lbSellBtn->text(Language::GetLanguageById(WordSell));
    if (lbNoHaveHeroChip)
        lbNoHaveHeroChip->text(Language::GetLanguageById(WordHideNotOwned));
    // Stays hidden until RefreshItemList finds the chip tab of the hero bag shown.
    if (noHaveHeroChipObj)
        noHaveHeroChipObj->SetActive(false);
}

void BagNewView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

// Null when the index lies outside the tabs. With no tabs the index is still 0, and 0 >= 0 gives
// null, so callers have to handle that case.
Model::ITabInfo* BagNewView::ShownTab() const {
    if (m_TabIndex < 0 || static_cast<size_t>(m_TabIndex) >= tabs.size())
        return nullptr;
    return tabs[static_cast<size_t>(m_TabIndex)];
}

// Depends on TabsOf putting Hero_Chip second. HeroWing offers the same two tabs but gets false
// here, so its chip tab draws from ItemList and has no switch.
bool BagNewView::ShowsNotOwnedChips() const {
    return curFunctionType == FunctionType::BagNew_Hero && m_TabIndex == 1;
}

std::vector<BagNewTemplate*> BagNewView::Cells() const {
    std::vector<BagNewTemplate*> out;
    if (!wrapItems)
        return out;
    // Children without the cell component are passed over, so a position in the result need not
    // equal the child index.
    for (int i = 0; i < wrapItems->childCount(); ++i)
        if (auto* cell = wrapItems->GetChild(i)->GetComponent<BagNewTemplate>())
            out.push_back(cell);
    return out;
}

// Prepares the tabs but does not draw the entries itself; that happens in ClickTab once a toggle
// reports that it is on.
void BagNewView::SetViewType(FunctionType type) {
    tabs.clear();
    curFunctionType = type;
    // Reset before RefreshTabs, which hands the index to every new tab button as the selected one.
    m_TabIndex = 0;
    BagNewProxy* bag = BagNewProxy::Instance();
    for (EBagNewTabType kind : TabsOf(type))
        if (Model::ITabInfo* tab = bag ? bag->GetTabInfo(kind) : nullptr)
            tabs.push_back(tab);
    if (tabs.empty())
        MDebug::LogWarning("bag view: function type " + std::to_string(static_cast<uint32_t>(type)) +
                           " has no tabs; nothing is shown");
    RefreshTabs();
    Notify(NEW_HAND_INITED_NEW_BAG_TABS);
}

void BagNewView::RefreshTabs() {
    // The old buttons are destroyed at once rather than later, so the Reposition at the end lays
    // out the new ones alone.
    for (auto& old : m_TabTemplates)
        if (BagNewTabTemplate* t = old.get())
            Engine::SceneObject::DestroyImmediate(t->gameObject());
    m_TabTemplates.clear();
    if (!templateTabs || !gdTabs)
        return;
    // One group number is shared by all the buttons, which makes their toggles exclusive. It falls
    // back to 0 without a UI manager.
    const int group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
    for (size_t i = 0; i < tabs.size(); ++i) {
        Engine::SceneObject* button =
            Engine::SceneObject::Instantiate(templateTabs.get(), gdTabs->gameObject());
        button->name("tab" + std::to_string(i));
        button->SetActive(true);
        auto* tab = button->GetComponent<BagNewTabTemplate>();
        if (auto* toggle = button->GetComponent<Engine::UIToggle>()) {
            toggle->group = group;
            // Subscribed before SetData, so a toggle change made during that call already reaches
            // ClickTab.
            toggle->onChange.Add(this, &BagNewView::ClickTab);
        }
        if (tab) {
            m_TabTemplates.emplace_back(tab);
            tab->SetData(static_cast<int>(i), tabs[i]->TabLabel(), m_TabIndex);
        }
    }
    gdTabs->Reposition();
}

void BagNewView::ClickTab(Engine::UIToggle* toggle) {
    // Switching tabs also reports the toggle that goes off. Ignoring that one means a move from
    // tab 0 to tab 1 stores the index and redraws just once.
    if (!toggle || !toggle->value())
        return;
    auto* tab = toggle->gameObject()->GetComponent<BagNewTabTemplate>();
    if (!tab)
        return;
    m_TabIndex = tab->tabIndex;
    RefreshItemList();
}

// Rebuilds from nothing: the old wrap component and cells go first, then the entry list is chosen,
// and up to eight cells are made. Without a shown tab it returns before touching the old cells.
void BagNewView::RefreshItemList() {
    Model::ITabInfo* shown = ShownTab();
    if (!shown) {
        // A function type without tabs, or an index past them: nothing to draw.
        MDebug::LogWarning("bag view: no tab at index " + std::to_string(m_TabIndex) + "; nothing drawn");
        return;
    }
    if (!wrapItems || !templateCell)
        return;
    // The wrap component is disabled, unsubscribed and destroyed before its cells, so it cannot
    // call OnUpdateItem on cells that are being removed. A short list after a long one must not
    // inherit it either.
    if (auto* wrap = wrapItems->GetComponent<Engine::UICustomWrapContent>()) {
        wrap->enabled(false);
        wrap->onInitializeItem.RemoveAll(this);
        Engine::SceneObject::DestroyImmediate(wrap);
    }
    // Runs from the last child down, because DestroyImmediate shortens the child list during the
    // loop.
    for (int i = wrapItems->childCount() - 1; i >= 0; --i)
        Engine::SceneObject::DestroyImmediate(wrapItems->GetChild(i));
    if (svItems)
        svItems->ResetPosition();
    BagNewProxy* bag = BagNewProxy::Instance();
    if (bag)
        bag->CurrentTabInfo(shown);
    Model::EntryList* list = &shown->ItemList(true);
    const Game::GameData& data = Game::GameData::GetGameData();
    // Only tab 0 of the equipment and treasure bags has a limit line. Elsewhere the text is set to
    // empty, which clears what an earlier tab left there.
    if (lbNumLimit) {
        std::string line;
        if (m_TabIndex == 0 && bag && curFunctionType == FunctionType::BagNew_Equip)
            line = Language::GetLanguageById(
                WordNumLimit,
                static_cast<int32_t>(bag->GetTabInfo(EBagNewTabType::Equip)->ItemList(false).size()),
                data.equipNumLimitOne);
        else if (m_TabIndex == 0 && bag && curFunctionType == FunctionType::BagNew_Treasure)
            line = Language::GetLanguageById(
                WordNumLimit,
                static_cast<int32_t>(bag->GetTabInfo(EBagNewTabType::Treasure)->ItemList(false).size()),
                data.equipNumLimitTwo);
        lbNumLimit->text(line);
    }
    const bool showNotOwned = _showNoHaveHeroChip;
    if (ShowsNotOwnedChips()) {
        if (noHaveHeroChipObj)
            noHaveHeroChipObj->SetActive(true);
        // The mark belongs to the "hide" choice, so it is on exactly when chips the player lacks
        // are not listed.
        if (spNoHaveHeroChip)
            spNoHaveHeroChip->SetActive(!showNotOwned);
        list = &shown->ItemListNoHave(true);
    } else if (noHaveHeroChipObj) {
        noHaveHeroChipObj->SetActive(false);
    }
    // Up to eight entries are filled right here. With nine or more, the eight cells made below get
    // no data in this loop and wait for OnUpdateItem.
    const bool direct = list->size() <= static_cast<size_t>(limitDisplayItemCount);
    for (size_t i = 0; i < list->size(); ++i) {
        const Model::Entry& entry = (*list)[i];
        // Applies only to ITEM entries with a count of zero in a tab of UI style 2, while the
        // switch hides them. A null entry passes this test and goes on to the cell.
        if (!showNotOwned && entry && entry->GetIconResData().eGameResType == Game::EGameResType::ITEM &&
            shown->UIStyle() == 2 && entry->GetItemCount() == 0)
            continue;
        if (i >= static_cast<size_t>(limitDisplayItemCount))
            break;
        Engine::SceneObject* cell = Engine::SceneObject::Instantiate(templateCell.get(), wrapItems.get());
        cell->name(std::to_string(i));
        // Two columns, with rows growing downward. Entry 5 gets column 1 and row 2, so it sits at
        // x = 425, y = -250.
        const auto column = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
        cell->localPosition({itemWidth * column, -itemHeight * row, 0});
        // Active first: the cell binds its parts when it wakes.
        cell->SetActive(true);
        if (direct)
            if (auto* part = cell->GetComponent<BagNewTemplate>())
                part->SetData(shown, entry);
    }
    if (!direct) {
        auto* wrap = wrapItems->AddComponent<Engine::UICustomWrapContent>();
        // Kept disabled while its sizes and range are set, so it does not start working with half
        // of them.
        wrap->enabled(false);
        wrap->itemHeight = itemHeight;
        wrap->itemWidth = itemWidth;
        wrap->countInEachRow = 2;
        // Indices run from 0 down to the negative of the last entry's index: ten entries give -9
        // to 0. OnUpdateItem drops the sign again.
        wrap->minIndex = 1 - static_cast<int>(list->size());
        wrap->maxIndex = 0;
        wrap->enabled(true);
        wrap->onInitializeItem.Add(this, &BagNewView::OnUpdateItem);
    } else {
        // Sent once for a directly filled list. For a recycling list OnUpdateItem sends it
        // instead, on each call.
        Notify(NEW_HAND_REFRESHED_NEW_BAG_LIST, std::make_shared<int32_t>(m_TabIndex));
    }
    if (svItems)
        svItems->ResetPosition();
    // Stopping the earlier step first leaves a single pending reminder update when several redraws
    // fall in one frame.
    StopCoroutine("ReminderStep");
    StartCoroutine(ReminderStep(), "ReminderStep");
}

Engine::Task BagNewView::ReminderStep() {
    co_await Engine::EndOfFrame();
    RefreshReminders();
}

void BagNewView::RefreshReminders() {
    // Pairs buttons and tabs by position and stops at the shorter of the two lists.
    for (size_t i = 0; i < m_TabTemplates.size() && i < tabs.size(); ++i)
        if (BagNewTabTemplate* t = m_TabTemplates[i].get())
            t->RefreshReminder(tabs[i]->CheckReminder());
}

void BagNewView::OnUpdateItem(Engine::SceneObject* cell, int, int realIndex) {
    Model::ITabInfo* shown = ShownTab();
    if (shown && cell) {
        // Has to pick the same list as RefreshItemList, since the index range was computed from
        // that list's size.
        const Model::EntryList& list =
            ShowsNotOwnedChips() ? shown->ItemListNoHave(false) : shown->ItemList(false);
        // A real index of -9 becomes entry 9. An index past the end leaves the cell with the data
        // it had.
        const auto index = static_cast<size_t>(realIndex < 0 ? -realIndex : realIndex);
        if (index < list.size())
            if (auto* part = cell->GetComponent<BagNewTemplate>())
                part->SetData(shown, list[index]);
    }
    Notify(NEW_HAND_REFRESHED_NEW_BAG_LIST, std::make_shared<int32_t>(m_TabIndex));
}

// Ends one batch of the model. Entries that came, or a tab that asks for it, cause a full rebuild;
// otherwise only the cells of changed entries get new data and the scroll position is kept.
void BagNewView::RefreshItems() {
    BagNewProxy* bag = BagNewProxy::Instance();
    Model::ITabInfo* shown = ShownTab();
    if (!shown) {
        MDebug::LogWarning("bag view: a batch ended while no tab is shown; nothing drawn");
    } else if (shown->ShouldRefreshListInUI() ||
               (shown->TempAddItemsList() && !shown->TempAddItemsList()->empty())) {
        RefreshItemList();
        // Arms one more redraw for when a watched screen next reports. The cell-by-cell branch
        // does not arm it.
        _refreshListWhenSellViewClosed = true;
    } else {
        if (const Model::EntryList* refreshed = shown->TempRefreshItemsList())
            for (const Model::Entry& entry : *refreshed)
                if (entry)
                    RefreshItemById(entry->GetItemIdentity(), entry);
        RefreshReminders();
    }
    // Comes last because the branches above still read the batch's temporary lists. It also runs
    // when no tab is shown, so the batch is ended in that case too.
    if (bag)
        bag->EndApplyChanges();
}

void BagNewView::RefreshItemById(uint64_t identity, const Model::Entry& entry) {
    Model::ITabInfo* shown = ShownTab();
    // An entry without a cell at the moment, as when a long list is scrolled away from it, matches
    // nothing and is passed over.
    for (BagNewTemplate* cell : Cells())
        if (cell->ItemId() == identity)
            cell->SetData(shown, entry);
}

void BagNewView::ClickSell() {
    // With no cells drawn there is nothing to offer, so the sell screen does not open.
    if (!wrapItems || wrapItems->childCount() == 0)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* sell = ui ? ui->Open<BagNewSellView>(BagNewSellView::m_strPrefabPath) : nullptr)
        sell->SetBaseInfo(ShownTab());
}

void BagNewView::ClickChooseShowHeroChipBtn() {
    const bool show = !_showNoHaveHeroChip;
    _showNoHaveHeroChip = show;
    // The stored number is the reverse of the flag: 0 lists the chips the player lacks, 1 hides
    // them. The flag itself is set before the redraw, which reads it.
    Engine::PlayerPrefs::SetInt(BagNewProxy::constStr, show ? 0 : 1);
    RefreshItemList();
}

bool BagNewView::TryRefreshWhenSellViewClosed(Observers::INotification*) {
    if (_refreshListWhenSellViewClosed) {
        // Cleared before the delayed call is set up, so further reports from the watched screens
        // start no second redraw until RefreshItems arms the flag again.
        _refreshListWhenSellViewClosed = false;
        Invoke("RefreshItemList", RedrawDelay, [this] { RefreshItemList(); });
    }
    return true;
}

}  // namespace Zel::BagNew::View
