#pragma once

namespace Zel::Shop {

// The shop's components that layouts and the start scene name.
void RegisterShopComponents();

}  // namespace Zel::Shop
