#pragma once

#include <cstdint>

#include "game/GameResData.h"

namespace Zel::Welfare::Model {

// One sign-in's reward and the VIP level from which it is paid twice (0 = never).
struct SignInReward {
    Game::GameResData resource;
    uint32_t vipLevel = 0;
};

}  // namespace Zel::Welfare::Model
