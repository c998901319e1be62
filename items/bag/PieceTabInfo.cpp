/*
 * Carries the behaviour shared by the equipment and treasure tabs, passing lists, orders, sales
 * and warnings on to BagTabActions. The type given to the constructor decides which pieces Rebuild
 * collects, and the words given there decide the label and the sale warning.
 */
#include "items/bag/PieceTabInfo.h"

#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "items/bag/BagTabActions.h"

namespace Zel::BagNew::Model {

using GameBase::Language::Language;

PieceTabInfo::PieceTabInfo(EBagNewTabType type, uint32_t labelWordId, uint32_t sellAlertWordId,
                           const std::vector<Game::FunctionType>& functions)
    : type(type), labelWordId(labelWordId), sellAlertWordId(sellAlertWordId) {
    SetFunctions(functions);
    // Relies on type being set by the initializer list. During construction this call reaches
    // PieceTabInfo's own Rebuild, not an override in a subclass.
    Rebuild();
}

void PieceTabInfo::Rebuild() {
    BagTabActions::OwnedPieces(retList, type);
    ClearChanges();
}

std::string PieceTabInfo::TabLabel() const {
    return Language::GetLanguageById(labelWordId);
}
// Pieces are single objects, so identities are enough and the counts are ignored.
void PieceTabInfo::ActionSell(const std::vector<uint64_t>& identities, const std::vector<uint32_t>&) {
    BagTabActions::SellEquip(identities);
}
void PieceTabInfo::ActionGoGet(const Entry&) {}
void PieceTabInfo::ActionCombine(const Entry&) {}
void PieceTabInfo::Sort(EntryList& list) {
    BagTabActions::SortEquip(list);
}
void PieceTabInfo::SortOnSell(EntryList& list) {
    BagTabActions::SortEquipOnSell(list);
}
bool PieceTabInfo::CheckReminder() const {
    return false;
}
// The subclass's word comes back if a chosen piece was worked on, otherwise 0.
uint32_t PieceTabInfo::ShouldAlertWhenSell(const std::vector<uint64_t>& identities) const {
    return BagTabActions::EquipAlert(identities, sellAlertWordId);
}
Game::GameResData PieceTabInfo::GetDefaultSellPriceUnit() const {
    return {Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Gold), 0};
}
uint8_t PieceTabInfo::IconActionInNewBag(const Entry& item) {
    BagTabActions::OpenStrengthen(item);
    return 0;
}
// Returns 1 without acting itself, unlike the icon tap, which opens strengthening and returns 0.
uint8_t PieceTabInfo::BgActionInNewBag(const Entry&) {
    return 1;
}

}  // namespace Zel::BagNew::Model
