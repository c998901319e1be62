#pragma once

#include "game/EMapSubType.h"

namespace Zel::Battle::Rows {

// The campaign's own tracks and their boss stages.
inline bool IsMainBattle(Game::EMapSubType t) {
    using E = Game::EMapSubType;
    return t == E::Normal || t == E::Hard || t == E::Epic || t == E::Legend || t == E::Elite_Boss ||
           t == E::Epic_Boss;
}
// The tracks whose rewards the player level's multipliers raise.
inline bool ApplyMultiplySettings(Game::EMapSubType t) {
    using E = Game::EMapSubType;
    return t == E::Normal || t == E::Hard || t == E::Epic || t == E::Legend;
}

}  // namespace Zel::Battle::Rows
