#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace Zel::MapNew::Model {
class MapData;
}
namespace Zel::Battle::Rows {
using MapData = MapNew::Model::MapData;
}

namespace Zel::Battle::Controller {

// The combination skill that a stage's monsters release together: the stage (numbered from 1), the
// combination row, its level and the formation seats of the senders (held from 0; the table writes them
// from 1).
struct MonsterComboSkillData {
    uint8_t stageIndex = 0;
    uint32_t comboSkillId = 0;
    uint16_t skillLevel = 0;
    std::vector<uint8_t> monsterPosArr;

    // "stage:skill:level:p*p*p;..." by stage; "" and "0" hold none. A malformed entry is skipped (logged).
    static std::map<uint8_t, MonsterComboSkillData> Parse(std::string_view cell);
    // The entry of the map row for a stage number, if any.
    static std::optional<MonsterComboSkillData> GetMonsterComboSkillDataByStageIndex(const Rows::MapData& map,
                                                                                   int32_t stageIndex);
};

}  // namespace Zel::Battle::Controller
