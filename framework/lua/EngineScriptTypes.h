#pragma once

namespace GameBase::Core {

class LuaInterpreter;

// The engine types the scripts read and set beside the scene object and time: cameras, lights, colliders,
// renderers and their materials, textures, animation, particle systems, audio, screen, input and quality.
void BindEngineTypes(LuaInterpreter& lua);

}  // namespace GameBase::Core
