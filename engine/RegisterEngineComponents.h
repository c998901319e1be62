#pragma once

namespace Engine {

// Registers every component class of the engine that a layout may name: the widget toolkit and the motion,
// effect, camera, collider and navigation classes. Called explicitly at start-up by each program (a static
// library drops what nothing calls); repeating it is harmless.
void RegisterEngineComponents();

}  // namespace Engine
