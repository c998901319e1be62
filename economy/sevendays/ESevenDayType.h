#pragma once

#include <cstdint>

namespace Zel::Game {

// The kinds of a seven-day row that the client treats apart; every other value is a progress goal.
enum class ESevenDayType : uint32_t {
    NormalMap = 1,
    ChooseHero = 98,
    RechargeChoose = 201,
    BuyChoose = 202,
    Buy = 203,
};

}  // namespace Zel::Game
