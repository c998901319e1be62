#pragma once

#include <cstdint>

namespace Zel::Game {

// The kind of the last challenge request: a real fight or a sweep (the overwhelm view sweeps too).
enum class EBattleReqType : uint32_t { NONE = 0, BATTLE = 1, CLEAR_UP = 2, NIANYA = 3 };

}  // namespace Zel::Game
