#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Zel::MapNew::Model {

// The combination skill the enemies of one stage (wave) of a map release, and the 0-based slots that send it.
struct MonsterComboSkillData {
    uint8_t stageIndex = 0;
    uint32_t comboSkillId = 0;
    uint16_t skillLevel = 0;
    std::vector<uint8_t> monsterPosArr;
};

class MapData;

}  // namespace Zel::MapNew::Model

namespace Zel::Battle::Rows {
using MapData = MapNew::Model::MapData;
}

namespace Zel::Battle::Controller {

// The combination skill that a stage's monsters release together, as the map row reads it.
using MonsterComboSkillData = MapNew::Model::MonsterComboSkillData;

// The entry of the map row for a stage number (numbered from 1), if any.
std::optional<MonsterComboSkillData> GetMonsterComboSkillDataByStageIndex(const Rows::MapData& map,
                                                                          int32_t stageIndex);

}  // namespace Zel::Battle::Controller
