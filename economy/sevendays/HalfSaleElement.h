#pragma once

#include <cstdint>

#include "game/GameResData.h"

namespace Zel::SevendaysAward::Model {

// One half-price offer as the global notice sends it: the goods, the price and the discount in tenths.
struct HalfSaleElement {
    uint32_t index = 0;
    Game::GameResData get;
    Game::GameResData cost;
    float discount = 0;
};

}  // namespace Zel::SevendaysAward::Model
