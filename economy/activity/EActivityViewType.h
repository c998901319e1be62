#pragma once

#include <cstdint>

namespace Zel::Game {

// The tab of the activity window an activity is listed under (ClientActivity.iconIndex).
enum class EActivityViewType : uint32_t {
    Null = 0,
    Activity = 1,
    Welfare = 2,
    TurnTable = 3,
    JiJin = 4,
};

}  // namespace Zel::Game
