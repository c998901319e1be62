#pragma once

#include <cstdint>

namespace Zel::Game {

// The list of a friend operation and the button set of a friend row.
enum class EFriendType : uint32_t {
    Null = 0,
    Friend = 1,
    BlackFriend = 2,
    ApplyFriend = 3,
    RecommandFriend = 4,
};

}  // namespace Zel::Game
