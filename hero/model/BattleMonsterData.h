#pragma once

#include <cstdint>
#include <string>

namespace Zel::Hero::Model {

// One monster slot of a wave of a map row: id 0 marks an empty slot.
struct BattleMonsterData {
    int32_t monsterId = 0;
    int32_t monsterNameWordId = 0;
    std::string propertyDataString;
    bool isBoss = false;
};

}  // namespace Zel::Hero::Model
