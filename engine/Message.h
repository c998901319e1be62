#pragma once

#include <string>
#include <variant>

namespace Engine {

// The argument of a message sent by name (close animations calling "RealClose", animation events with an
// int).
using MessageArg = std::variant<std::monostate, int, float, std::string>;

}  // namespace Engine
