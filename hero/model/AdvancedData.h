#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Hero::Model {

// A row of "config/advanced": one hero strengthen step, the hero level it needs and its cost (entry 0 a base
// resource).
class AdvancedData {
public:
    static constexpr const char* PATH = "config/advanced";
    static constexpr const char* KEY = "AdvancedID";

    static std::shared_ptr<const AdvancedData> GetAdvancedData(uint32_t id);
    static const Game::CSVBindings<AdvancedData>& Bindings();

    uint32_t id = 0;                        // AdvancedID
    uint32_t heroLv = 0;                    // HeroLv
    std::vector<Game::GameResData> resArr;  // Cost
};

}  // namespace Zel::Hero::Model
