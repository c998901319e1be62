#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"

namespace Zel::Hero::Model {

// A row of "config/heroexp": the experience a level needs, one entry per star from star 3.
class HeroExpData {
public:
    static constexpr const char* PATH = "config/heroexp";
    static constexpr const char* KEY = "Level";

    static std::shared_ptr<const HeroExpData> GetHeroExpData(uint32_t level);
    // Entry (star - 3) of the level's row; 4294967295 when the level has no row or the entry is missing.
    static uint32_t GetHeroExp(uint32_t level, uint32_t starLevel);
    static const Game::CSVBindings<HeroExpData>& Bindings();

    uint32_t level = 0;            // Level
    std::vector<uint32_t> expArr;  // Exp
};

}  // namespace Zel::Hero::Model
