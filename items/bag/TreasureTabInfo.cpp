/*
 * Sets up the shared piece tab with the treasure type, its own words and three treasure
 * sub-functions.
 */
#include "items/bag/TreasureTabInfo.h"

namespace Zel::BagNew::Model {

TreasureTabInfo::TreasureTabInfo()
    : PieceTabInfo(EBagNewTabType::Treasure, 17919001, 17910033,
                   {Game::FunctionType::Treasure, Game::FunctionType::TreasureStrengthen,
                    Game::FunctionType::TreasureRefine}) {}

}  // namespace Zel::BagNew::Model
