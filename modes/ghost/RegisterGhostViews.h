#pragma once

namespace Zel::Ghost {

// Registers the ghost mode's components by class name (GameController.InitGame adds the controller and the
// model by name) and connects the mode to the screens that call into it.
void RegisterGhostViews();

}  // namespace Zel::Ghost
