#pragma once

#include <cstdint>
#include <memory>

#include "hero/model/SkillData.h"

namespace Zel::Hero::Model {

// One skill of a hero: its row and level.
struct SkillInfo {
    std::shared_ptr<const SkillData> data;
    uint16_t level = 0;
};

}  // namespace Zel::Hero::Model
