#pragma once

#include <cstdint>
#include <string>

#include "game/GameResData.h"

namespace Zel::Game {

// A resource entry with the keys reward lists are ordered by before display. The display code fills the keys.
class GameResDataForSorting : public GameResData {
public:
    GameResDataForSorting() = default;
    GameResDataForSorting(EGameResType type, uint32_t id, uint32_t count) : GameResData(type, id, count) {}

    uint32_t nameID = 0;
    std::string NameWithColor;
    uint32_t requireChipsCount = 0;
};

}  // namespace Zel::Game
