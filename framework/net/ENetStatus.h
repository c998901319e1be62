#pragma once

#include <cstdint>

namespace Zel::Net {

// The device's network as it reports it; only NO_NET has an effect (no connection counts as connected).
enum class ENetStatus : int32_t {
    NO_NET = 0,
    WIFI = 1,
    MOBILE = 2,
};

}  // namespace Zel::Net
