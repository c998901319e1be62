#pragma once

#include <cstdint>
#include <optional>

#include "battle/model/MonsterComboSkillData.h"

namespace Zel::MapNew::Model {
class MapData;
}
namespace Zel::Battle::Rows {
using MapData = MapNew::Model::MapData;
}

namespace Zel::Battle::Controller {

// The combination skill that a stage's monsters release together, as the map row reads it.
using MonsterComboSkillData = MapNew::Model::MonsterComboSkillData;

// The entry of the map row for a stage number (numbered from 1), if any.
std::optional<MonsterComboSkillData> GetMonsterComboSkillDataByStageIndex(const Rows::MapData& map, int32_t stageIndex);

}  // namespace Zel::Battle::Controller
