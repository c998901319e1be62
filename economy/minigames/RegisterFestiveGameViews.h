#pragma once

namespace Zel::Activity {

// Registers the golden-egg, god-of-wealth, recruit-the-wealth and feast pages of the activity window by
// class name.
void RegisterFestiveGameViews();

}  // namespace Zel::Activity
