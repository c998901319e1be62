#pragma once

namespace GameBase::Core {

class LuaInterpreter;

// Registers every C++ type the scripts may read. Each exposed type's binding is listed here, so that a static
// library cannot drop it.
void RegisterExposedTypes(LuaInterpreter& interpreter);

}  // namespace GameBase::Core
