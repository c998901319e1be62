#pragma once

#include "items/bag/ChipTabInfo.h"

namespace Zel::BagNew::Model {

// The hero chips (item page 2), and a second list with a placeholder for every chip of a hero shown in teams
// that the player lacks, strongest first.
class HeroChipTabInfo final : public ChipTabInfo {
public:
    HeroChipTabInfo();

    bool CheckReminder() const override;
    void Rebuild() override;
};

}  // namespace Zel::BagNew::Model
