#pragma once

#include <cstdint>

namespace Zel::Game {

// The screen that asked for recommended players: the `opt` of the request and of its reply.
enum class EFriendViewOpenType : uint32_t {
    Null = 0,
    Friend = 1,
    WorldBoss = 2,
};

}  // namespace Zel::Game
