#pragma once

#include "items/bag/PieceTabInfo.h"

namespace Zel::BagNew::Model {

// The treasure pieces (horses and jewels), with the treasure screens as sub-functions.
class TreasureTabInfo final : public PieceTabInfo {
public:
    TreasureTabInfo();
};

}  // namespace Zel::BagNew::Model
