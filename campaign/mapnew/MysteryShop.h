#pragma once

#include <cstdint>

namespace Zel::Shop::Model {
// The shop feature's numbering, declared here without its header (the shops sit above the campaign).
enum class EShopType : uint32_t;
}  // namespace Zel::Shop::Model

namespace Zel::MapNew::Model {

// A shop kind and its ratio, as a plain record.
struct MysteryShop {
    Shop::Model::EShopType shopType{};
    uint32_t ratio = 0;
};

}  // namespace Zel::MapNew::Model
