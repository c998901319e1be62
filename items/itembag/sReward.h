#pragma once

#include <cstdint>

#include "game/EGameResType.h"

namespace Zel::Item::View {

// One reward handed to the item bag view for its reveal; `bNewHero` marks a hero.
struct sReward {
    Game::EGameResType eReward = Game::EGameResType::Null;
    uint32_t id = 0;
    uint32_t count = 0;
    bool bNewHero = false;
};

}  // namespace Zel::Item::View
