/*
 * Narrows a stage number to the map row's 8-bit key and returns the matching entry by value.
 */
#include "battle/MonsterComboSkillData.h"

#include "battle/MapData.h"

namespace Zel::Battle::Controller {

std::optional<MonsterComboSkillData> GetMonsterComboSkillDataByStageIndex(const Rows::MapData& map,
                                                                          int32_t stageIndex) {
    // Checked before the cast: 257 would wrap to 1 and match that stage.
    if (stageIndex < 0 || stageIndex > 255)
        return std::nullopt;
    const MonsterComboSkillData* entry =
        map.GetMonsterComboSkillDataByStageIndex(static_cast<uint8_t>(stageIndex));
    if (!entry)
        return std::nullopt;
    return *entry;
}

}  // namespace Zel::Battle::Controller
