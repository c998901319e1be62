#include "items/bag/EquipTabInfo.h"

#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "items/bag/BagTabActions.h"

namespace Zel::BagNew::Model {

using GameBase::Language::Language;

EquipTabInfo::EquipTabInfo() {
    SetFunctions({Game::FunctionType::EquipStrengthen, Game::FunctionType::EquipRefine});
    Rebuild();
}

void EquipTabInfo::Rebuild() {
    BagTabActions::OwnedPieces(retList, EBagNewTabType::Equip);
    ClearChanges();
}

std::string EquipTabInfo::TabLabel() const {
    return Language::GetLanguageById(17919002);
}
void EquipTabInfo::ActionSell(const std::vector<uint64_t>& identities, const std::vector<uint32_t>&) {
    BagTabActions::SellEquip(identities);
}
void EquipTabInfo::ActionGoGet(const Entry&) {}
void EquipTabInfo::ActionCombine(const Entry&) {}
void EquipTabInfo::Sort(EntryList& list) {
    BagTabActions::SortEquip(list);
}
void EquipTabInfo::SortOnSell(EntryList& list) {
    BagTabActions::SortEquipOnSell(list);
}
bool EquipTabInfo::CheckReminder() const {
    return false;
}
uint32_t EquipTabInfo::ShouldAlertWhenSell(const std::vector<uint64_t>& identities) const {
    return BagTabActions::EquipAlert(identities, 17910031);
}
Game::GameResData EquipTabInfo::GetDefaultSellPriceUnit() const {
    return {Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Gold), 0};
}
uint8_t EquipTabInfo::IconActionInNewBag(const Entry& item) {
    BagTabActions::OpenStrengthen(item);
    return 0;
}
uint8_t EquipTabInfo::BgActionInNewBag(const Entry&) {
    return 1;
}

}  // namespace Zel::BagNew::Model
