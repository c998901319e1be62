#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/GameResData.h"

namespace Zel::Guild::Model {

// One chest of a raid stage as the server reports it.
struct GuildRaidStageRewards {
    bool mIsSelfOpen = false;
    std::string mOpenerName;  // empty while unopened
    uint32_t mOpenerIconId = 0;
    // None for a chest record that names no content.
    std::optional<Game::GameResData> mReward;
};

}  // namespace Zel::Guild::Model
