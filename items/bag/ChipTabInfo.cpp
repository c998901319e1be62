/*
 * Forwards the sales, orders and go-get taps of the chip tabs to the shared BagTabActions, adding
 * the label word and price resource its constructor receives. A subclass fills retList in its own
 * Rebuild and answers CheckReminder itself.
 */
#include "items/bag/ChipTabInfo.h"

#include "framework/lang/Language.h"
#include "items/bag/BagTabActions.h"

namespace Zel::BagNew::Model {

using GameBase::Language::Language;

ChipTabInfo::ChipTabInfo(EBagNewTabType type, uint32_t labelWordId, uint32_t sellPriceResId)
    : type(type), labelWordId(labelWordId), sellPriceResId(sellPriceResId) {}

std::string ChipTabInfo::TabLabel() const {
    return Language::GetLanguageById(labelWordId);
}
void ChipTabInfo::ActionSell(const std::vector<uint64_t>& identities, const std::vector<uint32_t>& counts) {
    BagTabActions::SellItems(identities, counts);
}
void ChipTabInfo::ActionGoGet(const Entry& item) {
    BagTabActions::ItemGoGet(item);
}
void ChipTabInfo::ActionCombine(const Entry& item) {
    BagTabActions::ItemCombine(item);
}
void ChipTabInfo::Sort(EntryList& list) {
    BagTabActions::SortItems(list);
}
void ChipTabInfo::SortOnSell(EntryList& list) {
    BagTabActions::SortItemsOnSell(list);
}
// 0 means no warning word, so the chosen identities are not looked at.
uint32_t ChipTabInfo::ShouldAlertWhenSell(const std::vector<uint64_t>&) const {
    return 0;
}
// The amount stays 0 because just the unit of the price is asked for here.
Game::GameResData ChipTabInfo::GetDefaultSellPriceUnit() const {
    return {Game::EGameResType::RES, sellPriceResId, 0};
}
uint8_t ChipTabInfo::IconActionInNewBag(const Entry& item) {
    BagTabActions::ItemGoGet(item);
    return 0;
}
// The go-get screen already answers the tap, hence 0 where the hero and piece tabs return 1.
uint8_t ChipTabInfo::BgActionInNewBag(const Entry& item) {
    BagTabActions::ItemGoGet(item);
    return 0;
}

}  // namespace Zel::BagNew::Model
