#pragma once

#include <cstdint>

namespace Zel::MapNew::Model {

// A shop kind and its ratio, as a plain record.
struct MysteryShop {
    uint32_t shopType = 0;  // EShopType
    uint32_t ratio = 0;
};

}  // namespace Zel::MapNew::Model
