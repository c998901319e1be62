#pragma once

namespace Zel::Features {

// Connects the ghost lottery to the recruitment service: the ghost draws and their prices and cooldown go
// to the service, and its ghost draw replies come back to the ghost reward screen.
void LinkGhost();

}  // namespace Zel::Features
