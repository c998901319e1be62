#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/EQuality.h"
#include "game/FunctionData.h"
#include "game/GameResData.h"
#include "game/IBagItemInfo.h"

namespace Zel::BagNew::Model {

using Game::EBagNewTabType;
using Game::IBagItemInfo;
using Entry = std::shared_ptr<IBagItemInfo>;
using EntryList = std::vector<Entry>;

// One tab of the bag: the ordered entries it shows and what changed since the bag view last drew them. The
// kinds fix where the entries come from and what the cells' buttons do; the change records are shared.
// Declared here so the screens below the bag can be handed a tab; the shared members live with the bag
// (items/bag/ITabInfo.cpp), which every user of a tab links.
class ITabInfo {
public:
    virtual ~ITabInfo() = default;

    // 1: the main cell layout (name, level, properties, sub-functions); 2: the chip layout.
    virtual uint8_t UIStyle() const = 0;
    virtual std::string TabLabel() const = 0;
    virtual EBagNewTabType TabType() const = 0;
    // Sends the sale of the entries; `counts` holds the count the player confirmed for each identity (the
    // item tabs sell those, the others sell whole entries).
    virtual void ActionSell(const std::vector<uint64_t>& identities, const std::vector<uint32_t>& counts) = 0;
    virtual void ActionGoGet(const Entry& item) = 0;
    virtual void ActionCombine(const Entry& item) = 0;
    virtual void Sort(EntryList& list) = 0;
    virtual void SortOnSell(EntryList& list) = 0;
    virtual bool CheckReminder() const = 0;
    // A warning word to show instead of the normal sale confirmation, or 0.
    virtual uint32_t ShouldAlertWhenSell(const std::vector<uint64_t>& identities) const = 0;
    // An entry belongs to the tab of its own kind.
    virtual bool ItemShouldDisplayInTab(const IBagItemInfo& item) const {
        return item.ShouldDisplayInBagTab(TabType());
    }
    virtual Game::GameResData GetDefaultSellPriceUnit() const = 0;
    // 1: the cell then opens or closes its sub-function panel.
    virtual uint8_t IconActionInNewBag(const Entry& item) = 0;
    virtual uint8_t BgActionInNewBag(const Entry& item) = 0;
    // Refills the lists from the source model (a new login replaced its records); drops the change records.
    virtual void Rebuild() = 0;

    // The tab's own list (not a copy), sorted first when asked.
    EntryList& ItemList(bool shouldResortList);
    // With the not-owned chips shown, the list with their placeholders; else the owned list.
    EntryList& ItemListNoHave(bool shouldResortList);
    const std::vector<std::shared_ptr<const Game::FunctionData>>& FunctionList() const { return funcList; }
    const std::vector<Game::EQuality>& QualityList() const { return sellingQualityList; }
    const EntryList* TempAddItemsList() const { return tempAddItemsList ? &*tempAddItemsList : nullptr; }
    const EntryList* TempRefreshItemsList() const {
        return tempRefreshItemsList ? &*tempRefreshItemsList : nullptr;
    }
    bool ShouldRefreshListInUI() const { return shouldRefreshListInUI; }
    const EntryList* RetListNoHave() const { return retListNoHave ? &*retListNoHave : nullptr; }

    // --- the change protocol
    void TryAddItem(const Entry& item);
    void TryRemoveItem(const Entry& item);
    void TryRefreshItem(const Entry& item);
    void ClearChanges();

protected:
    ITabInfo() = default;
    void SetFunctions(const std::vector<Game::FunctionType>& types);

    EntryList retList;
    std::optional<EntryList> retListNoHave;
    std::vector<std::shared_ptr<const Game::FunctionData>> funcList;
    std::vector<Game::EQuality> sellingQualityList{Game::EQuality::Blue, Game::EQuality::Purple};
    std::optional<EntryList> tempAddItemsList;
    std::optional<EntryList> tempRefreshItemsList;
    bool shouldRefreshListInUI = false;
};

}  // namespace Zel::BagNew::Model
