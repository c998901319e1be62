#pragma once

#include <cstdint>

namespace Zel::Game {

// A hero's type as its config row gives it; the types beyond Null are the rows' numbers, named by their
// words.
enum class EHeroType : uint32_t {
    Null = 0,
};

}  // namespace Zel::Game
