#pragma once

#include <cstdint>
#include <functional>

#include "battle/StarRow.h"

namespace Zel::Battle::View {

// The result view's star row. The star component lives with the hero screens, above the battle; the result
// view finds it on its "stars" node through this face.
class BattleResultStarRow : public StarRow {
public:
    // For 2 stars the three icons show and the lost one is hidden; otherwise that many stars are lit.
    virtual void SetStarNumForBattleResultView(uint32_t starCount, int32_t lostIndex) = 0;
    // Run when auto-advance closes the row by itself, one second after its last star's animation.
    virtual void CloseAction(std::function<void()> action) = 0;
};

}  // namespace Zel::Battle::View
