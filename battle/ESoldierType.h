#pragma once

#include <cstdint>

namespace Zel::Battle::Model {

// What a fighter is: a player's hero or a monster.
enum class ESoldierType : uint8_t { Hero = 1, Monster = 2 };

}  // namespace Zel::Battle::Model
