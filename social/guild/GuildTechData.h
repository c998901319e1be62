#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Guild::Model {

// A row of "config/guildtechnology": what a technology level of the guild grants.
class GuildTechData {
public:
    static constexpr const char* PATH = "config/guildtechnology";
    static constexpr const char* KEY = "TechnologyLv";

    using Dic = tsl::ordered_map<uint32_t, std::shared_ptr<const GuildTechData>>;

    // Every row by technology level; the table is read once.
    static const Dic& GetGuildTechDataDic();
    // The row of the level; a level past the row count takes the row keyed by the row count. Null when
    // there is no such row.
    static std::shared_ptr<const GuildTechData> GetGuildTechDataByLevel(uint32_t techLv);
    static size_t Count();
    static void Clear();
    static const Game::CSVBindings<GuildTechData>& Bindings();

    uint32_t techLevel = 0;                      // TechnologyLv
    uint32_t requireExp = 0;                     // TechnologyExp
    uint32_t bonusPowerPercent = 0;              // StrengEffect: extra player experience in percent
    std::vector<Game::GameResData> techRewards;  // Reward: the level's reward
};

}  // namespace Zel::Guild::Model
