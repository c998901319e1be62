#pragma once

#include <cstdint>

namespace Zel::Game {

// How a skill row shows on the hero screens (the skill table's UISkillType column).
enum class UiSkillType : uint32_t {
    Null = 0,
    Normal = 11,
    Addition = 12,
    Unique = 13,
    Combine = 14,
    Break = 21,
};

// The show kind of a skill row's column value.
constexpr UiSkillType UiSkillTypeOf(uint32_t column) {
    return static_cast<UiSkillType>(column);
}

}  // namespace Zel::Game
