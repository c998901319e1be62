#pragma once

#include <functional>
#include <string>

namespace GameBase::Core {

class LuaInterpreter;

using ExposedTypes = std::function<void(LuaInterpreter&)>;

// Registers every C++ type the scripts may read: the framework's own, then those the layers above added.
// Each exposed type's binding is listed here or added by an explicit start-up call, so that a static library
// cannot drop it.
void RegisterExposedTypes(LuaInterpreter& interpreter);

// Adds (or replaces, by name) the bindings of a higher layer; they reach every interpreter created
// afterwards. Called at start-up, before the first interpreter.
void AddExposedTypes(std::string name, ExposedTypes bind);

}  // namespace GameBase::Core
