#pragma once

#include <cstdint>

namespace Zel::Game {

// What the stage picker of the chapter achievement screen is choosing stages for.
enum class EGuaJiORChongZhi : int32_t { None = 0, GuaJi = 1, ChongZhi = 2 };

}  // namespace Zel::Game
