#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Hero::Model {

// A row of "config/herohuashen": one deification level of a hero.
class HuaShenData {
public:
    static constexpr const char* PATH = "config/herohuashen";
    static constexpr const char* KEY = "ID";

    // The row of a hero and deification level, the first in table order; none without one.
    static std::shared_ptr<const HuaShenData> GetHuaShenData(uint32_t heroId, uint32_t level);
    static const Game::CSVBindings<HuaShenData>& Bindings();

    uint32_t id = 0;                            // ID
    uint32_t heroId = 0;                        // HeroID
    uint32_t huaShenLevel = 0;                  // Level
    uint32_t heroStar = 0;                      // HeroStar
    uint32_t huaShenJieShu = 0;                 // JieShu
    uint32_t huaShenLevel2 = 0;                 // Level2
    std::vector<Game::GameResData> useResList;  // UseRes: entry 0 a base resource, then items
};

}  // namespace Zel::Hero::Model
