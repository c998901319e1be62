#pragma once

#include "items/bag/ChipTabInfo.h"

namespace Zel::BagNew::Model {

// The equipment chips (item page 4): go-get and combine buttons, no sub-functions.
class EquipChipTabInfo final : public ChipTabInfo {
public:
    EquipChipTabInfo();

    bool CheckReminder() const override;
    void Rebuild() override;
};

}  // namespace Zel::BagNew::Model
