#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hero/equip/EquipData.h"

namespace Zel::Protocol {
class HeroEquipInfo;
}

namespace Zel::Hero::Model {

// One slot of a hero's older per-slot equipment: its "config/equip" row (none for an unknown template), the
// star and the server's attribute and progress values.
class EquipInfo {
public:
    EquipInfo() = default;
    EquipInfo(uint32_t templateId, uint32_t star);
    explicit EquipInfo(const Protocol::HeroEquipInfo& record);

    std::shared_ptr<const EquipData> data;
    uint32_t templateId = 0;
    uint32_t star = 0;
    std::vector<uint32_t> attrVal;
    std::vector<uint32_t> scheduleVal;
};

}  // namespace Zel::Hero::Model
