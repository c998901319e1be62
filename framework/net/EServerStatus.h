#pragma once

#include <cstdint>

namespace Zel::Net {

// The state the login server reports for a game server.
enum class EServerStatus : int32_t {
    Normal = 0,
    Latest = 1,
    Hot = 2,
    Maintain = 3,
};

}  // namespace Zel::Net
