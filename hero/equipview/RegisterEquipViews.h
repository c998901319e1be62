#pragma once

namespace Zel::Equip::View {

// The components of the cost cell and the older equipment layouts.
void RegisterEquipViews();

}  // namespace Zel::Equip::View
