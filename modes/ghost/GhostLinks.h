#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Event.h"

namespace Zel::Ghost {

// What the ghost lottery screens ask of the recruitment service, a feature beside this one that may not be
// included from here: the ghost draws, their prices, the free-draw cooldown and the rare-ghost counter.
// Installed by the features' links; without them the draw buttons log what they would have asked.
struct GhostLinks {
    static constexpr int32_t LotteryGhost = 5;  // eLotteryType Ghost
    static constexpr int32_t BtnOne = 1, BtnTen = 2;

    // Sends the ghost open-box request of that button kind.
    std::function<void(int32_t btnType)> openBox;
    std::function<uint32_t()> nextRareGhostRemainCount;
    // Seconds left until the single draw is free again (0: free now).
    std::function<uint32_t()> freeCooldown;
    std::function<std::string()> onePriceText;
    std::function<std::string()> tenPriceText;
    // Raised when a free-draw cooldown or a price changes (the service's change delegate, forwarded).
    Engine::Event<> recoverTimeChanged;

    static GhostLinks& Get();
};

}  // namespace Zel::Ghost
