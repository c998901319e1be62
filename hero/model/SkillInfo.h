#pragma once

#include <cstdint>
#include <memory>

#include "hero/model/SkillData.h"

namespace Zel::Hero::Model {

// One skill of a hero: its row and level.
struct SkillInfo {
    std::shared_ptr<const SkillData> data;
    uint16_t level = 0;

    // The gold the next level takes; 0 at the last level or without a row.
    uint32_t LevelUpCost() const {
        if (!data)
            return 0;
        const size_t at = level > 0 ? level - 1u : 0u;
        return at < data->levelUpCostArr.size() ? data->levelUpCostArr[at] : 0;
    }
};

}  // namespace Zel::Hero::Model
