#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Object.h"

namespace GameBase::Core {

// An error raised by a script or by the bridge (a missing function, a result of the wrong kind).
class LuaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A C++ object handed to the scripts. Scene objects and components are held weakly (a script that touches one
// after it was destroyed gets a Lua error); other objects are shared with the script for as long as it keeps
// them.
struct LuaObjectRef {
    std::type_index type = typeid(void);
    Engine::RefBase weak;
    std::shared_ptr<void> owned;
    void* ptr = nullptr;
    bool engineObject = false;

    // The object, or null when it was destroyed.
    void* Get() const { return engineObject ? (weak.object() ? ptr : nullptr) : ptr; }
};

// A Lua registry slot kept alive by the values that refer to it (tables, functions and the like).
struct LuaRegistryRef;

// A value crossing the bridge, pushed by its run-time type: nil, booleans, integers, numbers, strings,
// objects of a registered class, arrays (pushed as sequences from index 1) and references to Lua values.
class LuaValue {
public:
    enum class Type { Nil, Boolean, Integer, Number, String, Object, Array, Reference };

    LuaValue() = default;
    LuaValue(std::nullptr_t) {}
    LuaValue(bool value) : m_type(Type::Boolean), m_bool(value) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) LuaValue(T value)
        : m_type(Type::Integer), m_integer(static_cast<int64_t>(value)) {}
    template <class E>
    requires std::is_enum_v<E> LuaValue(E value) : LuaValue(static_cast<std::underlying_type_t<E>>(value)) {}
    LuaValue(float value) : m_type(Type::Number), m_number(value) {}
    LuaValue(double value) : m_type(Type::Number), m_number(value) {}
    LuaValue(std::string value) : m_type(Type::String), m_string(std::move(value)) {}
    LuaValue(const char* value) : m_type(Type::String), m_string(value ? value : "") {}
    LuaValue(std::string_view value) : m_type(Type::String), m_string(value) {}
    LuaValue(std::vector<LuaValue> items) : m_type(Type::Array), m_array(std::move(items)) {}

    // A scene object or component, held weakly; its class must be registered with the interpreter.
    template <class T>
    requires std::is_base_of_v<Engine::Object, T>
    static LuaValue Object(T* object) {
        if (!object)
            return {};
        LuaValue v;
        v.m_type = Type::Object;
        v.m_object.type = typeid(T);
        v.m_object.weak = Engine::RefBase(object);
        v.m_object.ptr = object;
        v.m_object.engineObject = true;
        return v;
    }
    // Any other object, shared with the script.
    template <class T>
    static LuaValue Shared(std::shared_ptr<T> object) {
        if (!object)
            return {};
        LuaValue v;
        v.m_type = Type::Object;
        v.m_object.type = typeid(T);
        v.m_object.ptr = object.get();
        v.m_object.owned = std::move(object);
        return v;
    }
    static LuaValue FromObjectRef(LuaObjectRef ref) {
        LuaValue v;
        v.m_type = Type::Object;
        v.m_object = std::move(ref);
        return v;
    }
    static LuaValue FromRegistry(std::shared_ptr<LuaRegistryRef> ref, std::string typeName) {
        LuaValue v;
        v.m_type = Type::Reference;
        v.m_reference = std::move(ref);
        v.m_string = std::move(typeName);
        return v;
    }

    Type type() const { return m_type; }
    bool IsNil() const { return m_type == Type::Nil; }
    bool IsNumber() const { return m_type == Type::Integer || m_type == Type::Number; }
    // The Lua type name ("nil", "number", "table", ...).
    std::string TypeName() const;

    bool AsBool() const;                  // Lua truth: false only for nil and false
    double AsNumber() const;              // throws LuaError unless a number
    int64_t AsInteger() const;            // numbers truncated toward zero; throws LuaError unless a number
    const std::string& AsString() const;  // throws LuaError unless a string
    const std::vector<LuaValue>& AsArray() const;
    const LuaObjectRef& AsObjectRef() const;
    const std::shared_ptr<LuaRegistryRef>& AsReference() const { return m_reference; }

    // The object when this is an object of class T that is still alive, else null.
    template <class T>
    T* AsObject() const {
        if (m_type != Type::Object || m_object.type != typeid(T))
            return nullptr;
        return static_cast<T*>(m_object.Get());
    }
    // The shared object when this holds a shared T, else null.
    template <class T>
    std::shared_ptr<T> AsShared() const {
        if (m_type != Type::Object || m_object.type != typeid(T) || !m_object.owned)
            return nullptr;
        return std::static_pointer_cast<T>(m_object.owned);
    }

private:
    Type m_type = Type::Nil;
    bool m_bool = false;
    int64_t m_integer = 0;
    double m_number = 0;
    std::string m_string;
    std::vector<LuaValue> m_array;
    LuaObjectRef m_object;
    std::shared_ptr<LuaRegistryRef> m_reference;
};

using LuaArgs = std::span<const LuaValue>;
using LuaResults = std::vector<LuaValue>;

}  // namespace GameBase::Core
