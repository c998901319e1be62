#pragma once

#include "items/bag/PieceTabInfo.h"

namespace Zel::BagNew::Model {

// The equipment pieces (not treasures), with strengthening and refining as sub-functions.
class EquipTabInfo final : public PieceTabInfo {
public:
    EquipTabInfo();
};

}  // namespace Zel::BagNew::Model
