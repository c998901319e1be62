#pragma once

#include <cstdint>

namespace Zel::Game {

// Where an item drops: a stage (sub id = stage id), a shop (shop id) or a free text (word id).
enum class EDropType : int32_t {
    Null = 0,
    Map = 1,
    Shop = 2,
    Words = 3,
};

}  // namespace Zel::Game
