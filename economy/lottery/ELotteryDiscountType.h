#pragma once

#include <cstdint>

namespace Zel::Lottery::Model {

// Draw discount kinds, as the discount activity names them; also the key of a draw's price.
enum class ELotteryDiscountType : uint32_t {
    EasyLottery = 100,
    HeroLottery = 101,
    AstrologyLottery = 102,
    GhostLottery = 103,
};

}  // namespace Zel::Lottery::Model
