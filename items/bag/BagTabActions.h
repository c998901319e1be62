#pragma once

#include <cstdint>
#include <vector>

#include "game/ITabInfo.h"

namespace Zel::BagNew::Model {

// What several tab kinds do alike: the equipment kinds' orders, sale and warnings, and the chip kinds' orders
// and buttons.
class BagTabActions {
public:
    static void SortEquip(EntryList& list);
    static void SortEquipOnSell(EntryList& list);
    static void SellEquip(const std::vector<uint64_t>& identities);
    // `word` when a chosen piece was strengthened or refined, else 0.
    static uint32_t EquipAlert(const std::vector<uint64_t>& identities, uint32_t word);
    // Strengthening of a tapped piece (the equipment screens open it through the game core).
    static void OpenStrengthen(const Entry& item);

    static void SortItems(EntryList& list);
    static void SortItemsOnSell(EntryList& list);
    static void SellItems(const std::vector<uint64_t>& identities, const std::vector<uint32_t>& counts);
    // The ways of getting a chip.
    static void ItemGoGet(const Entry& item);
    static void ItemCombine(const Entry& item);
    // Fills a list with the owned stacks of one page, unsorted, in the item model's order.
    static void OwnedItemsOfPage(EntryList& list, uint32_t page);
    // Fills a list with the owned pieces of one tab type, in the equipment model's order, their texts built.
    static void OwnedPieces(EntryList& list, EBagNewTabType type);
};

}  // namespace Zel::BagNew::Model
