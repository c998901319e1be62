#pragma once

#include <cstdint>

namespace Zel::Game {

// The farm notices.
enum class ENoticeType : uint32_t {
    Null = 0,
    AddWater = 1,
    ThankFriend = 2,
    FriendThankYou = 3,
};

}  // namespace Zel::Game
