#pragma once

namespace Zel::Uncharted {

// Registers the uncharted floors' model, controller and screens with the component registry, so that the
// game's entry adds the model and controller by name and layouts find the screens.
void RegisterUnchartedComponents();

}  // namespace Zel::Uncharted
