#pragma once

#include <cstdint>

#include "game/GameResData.h"

namespace Zel::Lottery::Model {

// The recruitment red dots and the choice between recruit tokens and the ordinary currency for a draw's cost.
class LotteryUtil {
public:
    // Any free or affordable draw of the three families; all three are evaluated.
    static bool CheckRecruit();
    static bool CheckEasyRecruit();
    static bool CheckNormalRecruit();
    static bool CheckAstrologyRecruit();
    // True when recruit tokens are short and the draw must be paid with the ordinary cost; true for the
    // families without tokens.
    static bool CheckCostBaseRes(int32_t type, bool isTen);
    // The cost actually charged: the tokens when they cover it, else the ordinary cost.
    static Game::GameResData GetCostBaseRes(int32_t type, bool isTen);
    // The ordinary cost whatever tokens are held.
    static Game::GameResData GetCostShowBaseRes(int32_t type, bool isTen);
    // How many of an item the player holds (0 without the item model).
    static uint32_t HeldItems(uint32_t itemId);
    // How much of a cost's resource the player holds.
    static uint64_t Held(const Game::GameResData& res);
};

}  // namespace Zel::Lottery::Model
