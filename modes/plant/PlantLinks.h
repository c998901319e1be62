#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/GameResData.h"

namespace Zel::Plant {

// What the farm asks of the recharge feature, which sits beside it and may not be included from here: the
// granted-rewards pop-up and the first-recharge offers. Installed by the features' links; without them the
// farm logs what it would have shown.
struct PlantLinks {
    static constexpr const char* CHARGE_REWARD_VIEW = "ui/charge_activity/charge_reward_view";

    // Opens the pop-up with the rewards and the title word (with its one argument when given).
    std::function<void(const std::vector<Game::GameResData>& rewards, uint32_t titleWord,
                       std::optional<uint32_t> argument)>
        openRewards;
    // Opens the first-recharge offers that apply; false when none did.
    std::function<bool()> openFirstRecharge;

    static PlantLinks& Get();
};

}  // namespace Zel::Plant
