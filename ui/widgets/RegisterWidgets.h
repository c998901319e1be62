#pragma once

namespace Zel::UI {

// Registers the common widget classes of this folder for layouts to name.
void RegisterWidgets();

}  // namespace Zel::UI
