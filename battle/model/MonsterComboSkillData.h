#pragma once

#include <cstdint>
#include <vector>

namespace Zel::MapNew::Model {

// The combination skill the enemies of one stage (wave) of a map release, and the 0-based slots that send it.
struct MonsterComboSkillData {
    uint8_t stageIndex = 0;
    uint32_t comboSkillId = 0;
    uint16_t skillLevel = 0;
    std::vector<uint8_t> monsterPosArr;
};

}  // namespace Zel::MapNew::Model
