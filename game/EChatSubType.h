#pragma once

#include <cstdint>

namespace Zel::Game {

// The kind of tag a system chat line carries ("<type:...|...>").
enum class EChatSubType : uint32_t {
    Null = 0,
    Team = 1,
    Reward = 2,
    Sound = 3,
    GuildTerritoryHelp = 4,
    GuildWar = 5,
    SecretWord = 6,
    NoticeTask = 7,
};

}  // namespace Zel::Game
