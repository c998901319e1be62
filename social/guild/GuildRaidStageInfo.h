#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/GameResData.h"
#include "social/guild/GuildRaidStageRewards.h"

namespace Zel::Guild::Model {

// One stage of a raid chapter: the hit points of its wave, who passed it and its chests.
struct GuildRaidStageInfo {
    uint64_t mEnemyMaxHp = 0;
    uint64_t mEnemyCurrentHp = 0;
    bool mPassed = false;
    std::string mFinisherName;
    std::vector<GuildRaidStageRewards> mRewards;
    // How many chests of each content are opened, by the key "TYPE:subId:count".
    std::map<std::string, int32_t> mPreviewRewards;
    std::optional<Game::GameResData> mMyReward;
};

}  // namespace Zel::Guild::Model
