/*
 * Keeps the lists behind a bag tab in step with single items being added, removed or refreshed,
 * and records those changes for the UI. Subclasses fill retList, and retListNoHave if they show
 * placeholders, then call ClearChanges. The Try methods leave both lists alone for an item that
 * ItemShouldDisplayInTab rejects.
 */
#include "game/ITabInfo.h"

#include <algorithm>

#include "framework/log/MDebug.h"
#include "items/bag/BagNewView.h"
#include "items/model/ItemInfo.h"

namespace Zel::BagNew::Model {

namespace {
EntryList::iterator Find(EntryList& list, uint64_t identity) {
    return std::find_if(list.begin(), list.end(),
                        [identity](const Entry& e) { return e && e->GetItemIdentity() == identity; });
}
}  // namespace

EntryList& ITabInfo::ItemList(bool shouldResortList) {
    if (shouldResortList)
        Sort(retList);
    return retList;
}

// Sorting touches retList even when the placeholder list is the one returned.
EntryList& ITabInfo::ItemListNoHave(bool shouldResortList) {
    if (shouldResortList)
        Sort(retList);
    // The list with the placeholders keeps its own order: owned chips, then the strongest placeholders, an
    // added chip at the front.
    if (retListNoHave && View::BagNewView::_showNoHaveHeroChip)
        return *retListNoHave;
    return retList;
}

// Replaces the earlier functions; a type without a config row is logged and left out, so funcList
// can be shorter than types.
void ITabInfo::SetFunctions(const std::vector<Game::FunctionType>& types) {
    funcList.clear();
    for (Game::FunctionType type : types) {
        if (auto row = Game::FunctionData::GetFunctionData(type))
            funcList.push_back(row);
        else
            GameBase::MDebug::LogWarning("bag tab: no config/function row for " +
                                         std::to_string(static_cast<uint32_t>(type)));
    }
}

void ITabInfo::TryAddItem(const Entry& item) {
    if (!item || !ItemShouldDisplayInTab(*item))
        return;
    if (!tempAddItemsList)
        tempAddItemsList.emplace();
    // Appended unsorted; the order is restored when a caller asks for the list with sorting.
    retList.push_back(item);
    tempAddItemsList->push_back(item);
    if (retListNoHave) {
        // In place of its placeholder, or, for a chip that had none, added all the same: an owned stack
        // missing from the list with the placeholders would vanish from the tab while they are shown.
        auto it = Find(*retListNoHave, item->GetItemIdentity());
        if (it != retListNoHave->end())
            retListNoHave->erase(it);
        retListNoHave->insert(retListNoHave->begin(), item);
    }
}

void ITabInfo::TryRemoveItem(const Entry& item) {
    if (!item || !ItemShouldDisplayInTab(*item))
        return;
    const uint64_t identity = item->GetItemIdentity();
    auto it = Find(retList, identity);
    if (it != retList.end()) {
        retList.erase(it);
        // Set only if an entry really left retList; additions and refreshes are recorded in their
        // own lists instead.
        shouldRefreshListInUI = true;
    }
    if (retListNoHave) {
        auto held = Find(*retListNoHave, identity);
        if (held != retListNoHave->end()) {
            // The identity serves as the item id here, so the chip stays visible with count 0. It
            // goes to the back, behind the other placeholders, until the next Rebuild.
            auto placeholder = std::make_shared<Item::Model::ItemInfo>(static_cast<uint32_t>(identity), 0);
            retListNoHave->erase(held);
            retListNoHave->push_back(placeholder);
        }
    }
}

void ITabInfo::TryRefreshItem(const Entry& item) {
    // Created before the item is checked, so the list exists after the first call even if nothing
    // was refreshed.
    if (!tempRefreshItemsList)
        tempRefreshItemsList.emplace();
    if (!item || !ItemShouldDisplayInTab(*item))
        return;
    const uint64_t identity = item->GetItemIdentity();
    auto it = Find(retList, identity);
    if (it != retList.end()) {
        *it = item;
        // The new object has replaced the old one, so its display properties must be generated
        // before the UI draws it.
        item->GenPropsInBagUI();
        tempRefreshItemsList->push_back(item);
    }
    if (retListNoHave) {
        auto held = Find(*retListNoHave, identity);
        if (held != retListNoHave->end())
            *held = item;
    }
}

// Empties the change lists but keeps them in existence, and leaves retList as it is.
void ITabInfo::ClearChanges() {
    if (tempRefreshItemsList)
        tempRefreshItemsList->clear();
    if (tempAddItemsList)
        tempAddItemsList->clear();
    shouldRefreshListInUI = false;
}

}  // namespace Zel::BagNew::Model
