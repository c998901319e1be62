#pragma once

#include <cstdint>
#include <memory>

#include "game/CSVElementAttribute.h"

namespace Zel::Guild::Model {

// A row of "config/guild": what a guild level needs and holds.
class GuildData {
public:
    static constexpr const char* PATH = "config/guild";
    static constexpr const char* KEY = "GuildLv";

    // The row of the level; a level without a row takes the nearest one (0 takes level 1's row, a level past
    // the table the row keyed by the row count). Null only for an empty table.
    static std::shared_ptr<const GuildData> GetGuildData(uint32_t level);
    static size_t Count();
    static void Clear();
    static const Game::CSVBindings<GuildData>& Bindings();

    uint32_t guildLevel = 0;        // GuildLv
    uint32_t guildExp = 0;          // GuildExp: the experience that fills the level
    uint32_t guildMemberLimit = 0;  // GuildNum
    uint32_t guildMapID = 0;        // GuildMapID
};

}  // namespace Zel::Guild::Model
