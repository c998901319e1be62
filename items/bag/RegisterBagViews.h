#pragma once

namespace Zel::BagNew {

// Registers the bag's components with the layouts and its screens with the game core's function windows.
void RegisterBagViews();

}  // namespace Zel::BagNew
