#pragma once

namespace GameBase {

// Registers the framework's component classes that layouts and effect assets name (the frame and UV
// animations, the animation event relay and the scene object pool). Its services (hub, connection, resources,
// Lua, language) are added by code to the start scene and are not named by assets. Called explicitly at
// start-up; repeating it is harmless.
void RegisterFrameworkComponents();

}  // namespace GameBase
