/*
 * Fills the equipment chip tab from one item page and asks the item model about that same page for
 * the reminder. The constructor calls Rebuild, so the list is ready before the tab is first used.
 */
#include "items/bag/EquipChipTabInfo.h"

#include "game/EBaseResType.h"
#include "items/bag/BagTabActions.h"
#include "items/model/ItemProxy.h"

namespace Zel::BagNew::Model {

namespace {
constexpr uint32_t EquipChipPage = 4;
}

EquipChipTabInfo::EquipChipTabInfo()
    : ChipTabInfo(EBagNewTabType::Equip_Chip, 17919003, static_cast<uint32_t>(Game::EBaseResType::Gold)) {
    Rebuild();
}

void EquipChipTabInfo::Rebuild() {
    BagTabActions::OwnedItemsOfPage(retList, EquipChipPage);
    ClearChanges();
}

bool EquipChipTabInfo::CheckReminder() const {
    const auto* items = Item::Model::ItemProxy::Instance();
    return items && items->HasChipCanCombineByPage(static_cast<int32_t>(EquipChipPage));
}

}  // namespace Zel::BagNew::Model
