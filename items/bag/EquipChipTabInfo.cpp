#include "items/bag/EquipChipTabInfo.h"

#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "items/bag/BagTabActions.h"
#include "items/model/ItemProxy.h"

namespace Zel::BagNew::Model {

using GameBase::Language::Language;

namespace {
constexpr uint32_t EquipChipPage = 4;
}

EquipChipTabInfo::EquipChipTabInfo() {
    Rebuild();
}

void EquipChipTabInfo::Rebuild() {
    BagTabActions::OwnedItemsOfPage(retList, EquipChipPage);
    ClearChanges();
}

std::string EquipChipTabInfo::TabLabel() const {
    return Language::GetLanguageById(17919003);
}
void EquipChipTabInfo::ActionSell(const std::vector<uint64_t>& identities,
                                  const std::vector<uint32_t>& counts) {
    BagTabActions::SellItems(identities, counts);
}
void EquipChipTabInfo::ActionGoGet(const Entry& item) {
    BagTabActions::ItemGoGet(item);
}
void EquipChipTabInfo::ActionCombine(const Entry& item) {
    BagTabActions::ItemCombine(item);
}
void EquipChipTabInfo::Sort(EntryList& list) {
    BagTabActions::SortItems(list);
}
void EquipChipTabInfo::SortOnSell(EntryList& list) {
    BagTabActions::SortItemsOnSell(list);
}
bool EquipChipTabInfo::CheckReminder() const {
    const auto* items = Item::Model::ItemProxy::Instance();
    return items && items->HasChipCanCombineByPage(static_cast<int32_t>(EquipChipPage));
}
uint32_t EquipChipTabInfo::ShouldAlertWhenSell(const std::vector<uint64_t>&) const {
    return 0;
}
Game::GameResData EquipChipTabInfo::GetDefaultSellPriceUnit() const {
    return {Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Gold), 0};
}
uint8_t EquipChipTabInfo::IconActionInNewBag(const Entry& item) {
    BagTabActions::ItemGoGet(item);
    return 0;
}
uint8_t EquipChipTabInfo::BgActionInNewBag(const Entry& item) {
    BagTabActions::ItemGoGet(item);
    return 0;
}

}  // namespace Zel::BagNew::Model
