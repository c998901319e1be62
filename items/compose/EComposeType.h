#pragma once

#include <cstdint>

namespace Zel::Compose {

// The compose view's tabs.
enum class EComposeType : uint32_t { Null = 0, Hero = 1, Equip = 2, Stuff = 3 };

}  // namespace Zel::Compose
