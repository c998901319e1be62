#pragma once

#include <cstdint>

namespace Zel::Game {

// Which player card a profile request opens.
enum class EFriendLookType : uint32_t {
    Null = 0,
    LookInfo = 1,
    LookDetail = 2,
};

}  // namespace Zel::Game
