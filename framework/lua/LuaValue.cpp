#include "framework/lua/LuaValue.h"

#include <cmath>

namespace GameBase::Core {

std::string LuaValue::TypeName() const {
    switch (m_type) {
        case Type::Nil:
            return "nil";
        case Type::Boolean:
            return "boolean";
        case Type::Integer:
        case Type::Number:
            return "number";
        case Type::String:
            return "string";
        case Type::Object:
            return "userdata";
        case Type::Array:
            return "table";
        case Type::Reference:
            return m_string;
    }
    return "?";
}

bool LuaValue::AsBool() const {
    if (m_type == Type::Nil)
        return false;
    if (m_type == Type::Boolean)
        return m_bool;
    return true;
}

double LuaValue::AsNumber() const {
    if (m_type == Type::Integer)
        return static_cast<double>(m_integer);
    if (m_type == Type::Number)
        return m_number;
    throw LuaError("a number was expected, got " + TypeName());
}

int64_t LuaValue::AsInteger() const {
    if (m_type == Type::Integer)
        return m_integer;
    if (m_type == Type::Number) {
        // Out-of-range and NaN values have no integer; refuse them instead of converting undefinedly.
        if (!std::isfinite(m_number) || std::fabs(m_number) >= 9.2233720368547758e18)
            throw LuaError("the number " + std::to_string(m_number) + " has no integer value");
        return static_cast<int64_t>(m_number);
    }
    throw LuaError("a number was expected, got " + TypeName());
}

const std::string& LuaValue::AsString() const {
    if (m_type != Type::String)
        throw LuaError("a string was expected, got " + TypeName());
    return m_string;
}

const std::vector<LuaValue>& LuaValue::AsArray() const {
    if (m_type != Type::Array)
        throw LuaError("an array was expected, got " + TypeName());
    return m_array;
}

const LuaObjectRef& LuaValue::AsObjectRef() const {
    if (m_type != Type::Object)
        throw LuaError("an object was expected, got " + TypeName());
    return m_object;
}

}  // namespace GameBase::Core
