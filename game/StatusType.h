/*
 * Two states numbered from 2, so a zero-initialised value matches neither.
 */
#pragma once

#include <cstdint>

namespace Zel::Game {

enum class StatusType : uint32_t {
    Enable = 2,
    Disable = 3,
};

}  // namespace Zel::Game
