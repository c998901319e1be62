#pragma once

#include <cstdint>

#include "game/EGameResType.h"

namespace Zel::Lottery::View {

// One drawn reward as the result view shows it; bNewHero is true exactly for a hero.
struct sReward {
    Game::EGameResType eReward = Game::EGameResType::Null;
    uint32_t id = 0;
    uint32_t count = 0;
    bool bNewHero = false;
};

}  // namespace Zel::Lottery::View
