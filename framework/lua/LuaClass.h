#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>

#include "framework/lua/LuaValue.h"

namespace GameBase::Core {

// What the scripts see of one C++ type: readable and writable properties and methods, by name. A class with a
// type is used for objects (`obj.name`, `obj:SetActive(true)`); a static class (no type) becomes a global
// table
// (`Time.deltaTime`), its members called with a null object.
class LuaClass {
public:
    using Getter = std::function<LuaValue(void* object)>;
    using Setter = std::function<void(void* object, const LuaValue& value)>;
    using Method = std::function<LuaResults(void* object, LuaArgs args)>;

    explicit LuaClass(std::string name, std::type_index type = typeid(void))
        : m_name(std::move(name)), m_type(type) {}

    template <class T>
    static LuaClass Of(std::string name) {
        return LuaClass(std::move(name), typeid(T));
    }
    static LuaClass Static(std::string name) { return LuaClass(std::move(name)); }

    // Typed helpers; T is the class's type (ignored for a static class).
    template <class T, class F>
    LuaClass& Get(const std::string& key, F fn) {
        m_getters[key] = [fn](void* o) -> LuaValue { return fn(*static_cast<T*>(o)); };
        return *this;
    }
    template <class T, class F>
    LuaClass& Set(const std::string& key, F fn) {
        m_setters[key] = [fn](void* o, const LuaValue& v) { fn(*static_cast<T*>(o), v); };
        return *this;
    }
    // A data member (of T or a base of it) that the scripts read and write under `key`: a number, a flag or a
    // text.
    template <class T, class V, class Owner>
    requires std::is_base_of_v<Owner, T> LuaClass& Field(const std::string& key, V Owner::*member) {
        Get<T>(key, [member](T& o) { return LuaValue(o.*member); });
        return Set<T>(key, [member](T& o, const LuaValue& v) {
            if constexpr (std::is_same_v<V, bool>)
                o.*member = v.AsBool();
            else if constexpr (std::is_floating_point_v<V>)
                o.*member = static_cast<V>(v.AsNumber());
            else if constexpr (std::is_integral_v<V>)
                o.*member = static_cast<V>(v.AsInteger());
            else
                o.*member = v.AsString();
        });
    }
    template <class T, class F>
    LuaClass& Call(const std::string& key, F fn) {
        m_methods[key] = [fn](void* o, LuaArgs args) -> LuaResults { return fn(*static_cast<T*>(o), args); };
        return *this;
    }
    LuaClass& StaticGet(const std::string& key, std::function<LuaValue()> fn) {
        m_getters[key] = [fn = std::move(fn)](void*) { return fn(); };
        return *this;
    }
    LuaClass& StaticCall(const std::string& key, std::function<LuaResults(LuaArgs)> fn) {
        m_methods[key] = [fn = std::move(fn)](void*, LuaArgs args) { return fn(args); };
        return *this;
    }
    // A constant of an enumeration or a static class.
    LuaClass& Constant(const std::string& key, LuaValue value) {
        m_getters[key] = [value = std::move(value)](void*) { return value; };
        return *this;
    }

    const std::string& name() const { return m_name; }
    std::type_index type() const { return m_type; }
    bool isStatic() const { return m_type == typeid(void); }
    const Getter* FindGetter(const std::string& key) const { return Find(m_getters, key); }
    const Setter* FindSetter(const std::string& key) const { return Find(m_setters, key); }
    const Method* FindMethod(const std::string& key) const { return Find(m_methods, key); }

private:
    template <class M>
    static const typename M::mapped_type* Find(const M& map, const std::string& key) {
        auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }

    std::string m_name;
    std::type_index m_type;
    std::map<std::string, Getter> m_getters;
    std::map<std::string, Setter> m_setters;
    std::map<std::string, Method> m_methods;
};

}  // namespace GameBase::Core
