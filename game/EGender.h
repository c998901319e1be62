/*
 * Numbers the two genders from 1, which leaves 0 unnamed.
 */
#pragma once

#include <cstdint>

namespace Zel::Game {

enum class EGender : uint32_t {
    Male = 1,
    Female = 2,
};

}  // namespace Zel::Game
