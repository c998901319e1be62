#pragma once

#include <cstdint>

#include "game/EDropType.h"

namespace Zel::Item::Model {

// One place where an item drops: a stage id for Map, a shop id for Shop, a word id naming the place for
// Words.
struct DropData {
    Game::EDropType type = Game::EDropType::Null;
    uint32_t subID = 0;

    bool operator==(const DropData&) const = default;
};

}  // namespace Zel::Item::Model
