#pragma once

namespace Zel::Login {

// Registers every component class of the core that a layout names: the common views and widgets (ui/), the
// start-up's views and the platform's advertisement button. The core's services and controllers are added by
// code to the start scene. Called explicitly at start-up; repeating it is harmless.
void RegisterCoreComponents();

}  // namespace Zel::Login
