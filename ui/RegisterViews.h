#pragma once

namespace Zel::UI {

// Registers the view and widget component classes of this folder for layouts to name. Call once at start-up,
// after the widget toolkit is installed.
void RegisterViews();

}  // namespace Zel::UI
