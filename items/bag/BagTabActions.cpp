/*
 * Carries out what the bag's tabs do with their entries: listing what the player owns, ordering it
 * for the bag or for a sale, selling it, and opening the screens behind a cell's buttons. Entries
 * arrive as a common base type and are cast to equipment pieces or item stacks where the work
 * needs the concrete kind. The listing functions only fill a list and the sort functions reorder
 * it in place. The sales and window calls are passed on to controllers, proxies or the UI manager,
 * each checked for null first.
 */
#include "items/bag/BagTabActions.h"

#include "engine/SafeSort.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "game/ResTipsType.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewUtil.h"
#include "items/bag/BagNewView.h"
#include "items/itembag/CombineChipView.h"
#include "items/model/ItemController.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "items/model/ItemUtil.h"
#include "items/tips/ResSystemTips.h"
#include "ui/UIMgr.h"

namespace Zel::BagNew::Model {

using GameBase::MDebug;
using Hero::Model::EquipNewInfo;
using Item::ItemUtil;
using Item::Model::ItemInfo;

namespace {
// Null both for an empty entry and for one of another kind, so callers treat the two alike.
const EquipNewInfo* AsPiece(const Entry& e) {
    return dynamic_cast<const EquipNewInfo*>(e.get());
}
const ItemInfo* AsStack(const Entry& e) {
    return dynamic_cast<const ItemInfo*>(e.get());
}
// Entries of another kind go last, in their order.
int32_t ComparePieces(const Entry& a, const Entry& b,
                      int32_t (*compare)(const EquipNewInfo&, const EquipNewInfo&)) {
    const EquipNewInfo *pa = AsPiece(a), *pb = AsPiece(b);
    // A piece counts 0 and anything else 1. A piece against another kind gives 0 - 1 = -1 and goes
    // first; two entries that are both no pieces give 0 and rank as equal.
    if (!pa || !pb)
        return (pa ? 0 : 1) - (pb ? 0 : 1);
    return compare(*pa, *pb);
}
// The item orders compare item stacks only; another kind of entry is refused with an error and sorts as an
// absent one.
void RefuseOtherEntries(const EntryList& list) {
    // Only logs: the entry stays in the list and is still sorted. Null entries are passed over
    // without an error.
    for (const Entry& e : list)
        if (e && !AsStack(e))
            MDebug::LogError("bag: the item order was given entry " + std::to_string(e->GetItemIdentity()) +
                             ", which is no item stack");
}
}  // namespace

void BagTabActions::SortEquip(EntryList& list) {
    Engine::SafeSort(list, [](const Entry& a, const Entry& b) {
        // Only a negative result means "before", so equal pieces compare false both ways, as a
        // sort predicate requires.
        return ComparePieces(a, b, &Hero::Model::EquipNewUtil::CompareEquipInfo) < 0;
    });
}

void BagTabActions::SortEquipOnSell(EntryList& list) {
    Engine::SafeSort(list, [](const Entry& a, const Entry& b) {
        return ComparePieces(a, b, &Hero::Model::EquipNewUtil::CompareEquipInfoOnSell) < 0;
    });
}

void BagTabActions::SellEquip(const std::vector<uint64_t>& identities) {
    if (auto* c = Hero::Controller::EquipNewController::instance)
        c->DoSaleEquip(identities);
    else
        MDebug::LogError("bag: equipment sale without the equipment controller");
}

// Returns the given word as soon as one piece has been strengthened or refined, and 0 for no
// alert. If the second of two pieces has refine level 1 and the first has nothing, the word is
// returned. Identities without a piece are skipped.
uint32_t BagTabActions::EquipAlert(const std::vector<uint64_t>& identities, uint32_t word) {
    const auto* equips = Hero::Model::EquipNewProxy::instance;
    if (!equips)
        return 0;
    for (uint64_t id : identities)
        if (auto piece = equips->GetEquipInfo(id))
            if (piece->EquipStrengthenLevel() != 0 || piece->EquipRefine() != 0)
                return word;
    return 0;
}

void BagTabActions::OpenStrengthen(const Entry& item) {
    // The entry itself decides whether the function may open; a refusal ends here without a log.
    if (!item || !item->CanOpenSubFunc(Game::FunctionType::EquipStrengthen, true))
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::EquipStrengthen, item->GetItemIdentity());
}

void BagTabActions::SortItems(EntryList& list) {
    RefuseOtherEntries(list);
    Engine::SafeSort(list, [](const Entry& a, const Entry& b) {
        // An entry that is no stack reaches the comparison as a null pointer. The order depends on
        // the bag view's switch, so a list sorted before the switch changed has to be sorted
        // again.
        return ItemUtil::CompareItemInfoInNewBag(AsStack(a), AsStack(b),
                                                 View::BagNewView::_showNoHaveHeroChip) < 0;
    });
}

void BagTabActions::SortItemsOnSell(EntryList& list) {
    RefuseOtherEntries(list);
    Engine::SafeSort(list, [](const Entry& a, const Entry& b) {
        return ItemUtil::CompareItemInfoInNewBagOnSell(AsStack(a), AsStack(b)) < 0;
    });
}

void BagTabActions::SellItems(const std::vector<uint64_t>& identities, const std::vector<uint32_t>& counts) {
    // Both lists are handed on unchanged, so keeping each count matched to its identity is up to
    // the caller.
    if (auto* c = Item::Controller::ItemController::Instance())
        c->SendMsg_C2S_SaleItem(identities, counts);
    else
        MDebug::LogError("bag: item sale without the item controller");
}

void BagTabActions::ItemGoGet(const Entry& item) {
    if (!item)
        return;
    // Looks up by item id, the kind of item, and not by the identity of this one entry.
    ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::ITEM, item->GetItemId(),
                                              Game::ResTipsType::Normal, std::nullopt);
}

void BagTabActions::ItemCombine(const Entry& item) {
    // Cast before the view is opened, so an empty entry or one of another kind opens no window.
    auto stack = std::dynamic_pointer_cast<ItemInfo>(item);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!stack || !ui)
        return;
    if (auto* view = ui->Open<Item::View::CombineChipView>(Item::View::CombineChipView::m_strPrefabPath))
        view->SetItemInfo(stack, stack->GetItemId());
}

void BagTabActions::OwnedItemsOfPage(EntryList& list, uint32_t page) {
    list.clear();
    const auto* items = Item::Model::ItemProxy::Instance();
    if (!items)
        return;
    // Turns the page number into a single-bit mask: page 3 gives 8. The remainder keeps the shift
    // below 32, where a 32-bit shift is defined, so page 33 gives the same mask as page 1.
    for (const auto& stack : items->GetItemInfoListWithSorting(1u << (page % 32), false))
        list.push_back(stack);
}

void BagTabActions::OwnedPieces(EntryList& list, EBagNewTabType type) {
    // Emptied before the proxy check, so without the equipment proxy the caller gets an empty list
    // and not the previous one.
    list.clear();
    const auto* equips = Hero::Model::EquipNewProxy::instance;
    if (!equips)
        return;
    for (const auto& piece : equips->EquipList()) {
        if (!piece || !piece->ShouldDisplayInBagTab(type))
            continue;
        // Called only for pieces that pass the tab filter, and before they enter the list, so
        // whoever draws the list gets pieces on which this has already run.
        piece->GenPropsInBagUI();
        list.push_back(piece);
    }
}

}  // namespace Zel::BagNew::Model
