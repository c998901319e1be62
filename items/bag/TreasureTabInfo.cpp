#include "items/bag/TreasureTabInfo.h"

#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "items/bag/BagTabActions.h"

namespace Zel::BagNew::Model {

using GameBase::Language::Language;

TreasureTabInfo::TreasureTabInfo() {
    SetFunctions({Game::FunctionType::Treasure, Game::FunctionType::TreasureStrengthen,
                  Game::FunctionType::TreasureRefine});
    Rebuild();
}

void TreasureTabInfo::Rebuild() {
    BagTabActions::OwnedPieces(retList, EBagNewTabType::Treasure);
    ClearChanges();
}

std::string TreasureTabInfo::TabLabel() const {
    return Language::GetLanguageById(17919001);
}
void TreasureTabInfo::ActionSell(const std::vector<uint64_t>& identities, const std::vector<uint32_t>&) {
    BagTabActions::SellEquip(identities);
}
void TreasureTabInfo::ActionGoGet(const Entry&) {}
void TreasureTabInfo::ActionCombine(const Entry&) {}
void TreasureTabInfo::Sort(EntryList& list) {
    BagTabActions::SortEquip(list);
}
void TreasureTabInfo::SortOnSell(EntryList& list) {
    BagTabActions::SortEquipOnSell(list);
}
bool TreasureTabInfo::CheckReminder() const {
    return false;
}
uint32_t TreasureTabInfo::ShouldAlertWhenSell(const std::vector<uint64_t>& identities) const {
    return BagTabActions::EquipAlert(identities, 17910033);
}
Game::GameResData TreasureTabInfo::GetDefaultSellPriceUnit() const {
    return {Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Gold), 0};
}
uint8_t TreasureTabInfo::IconActionInNewBag(const Entry& item) {
    BagTabActions::OpenStrengthen(item);
    return 0;
}
uint8_t TreasureTabInfo::BgActionInNewBag(const Entry&) {
    return 1;
}

}  // namespace Zel::BagNew::Model
