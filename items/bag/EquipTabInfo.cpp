/*
 * Sets up the shared piece tab with the equipment type, words and sub-functions.
 */
#include "items/bag/EquipTabInfo.h"

namespace Zel::BagNew::Model {

EquipTabInfo::EquipTabInfo()
    : PieceTabInfo(EBagNewTabType::Equip, 17919002, 17910031,
                   {Game::FunctionType::EquipStrengthen, Game::FunctionType::EquipRefine}) {}

}  // namespace Zel::BagNew::Model
