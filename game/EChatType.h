#pragma once

#include <cstdint>

namespace Zel::Game {

// Chat channels, as a chat line's chatType holds them.
enum class EChatType : uint32_t {
    World = 1,
    Private = 2,
    Guild = 3,
    Team = 4,
    CrossServer = 5,
    ServerGuild = 6,
    EChatType_Max = 7,
};

}  // namespace Zel::Game
