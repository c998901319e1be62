#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Observers {

// The body of a notification: any object, shared (never copied) with every callback, or nothing. A callback
// reads it back with As<T>(), which answers for the static type the body was made with and for the object's
// own dynamic type (a decoded message made as its base class is read as its concrete class).
class NotificationBody {
public:
    NotificationBody() = default;
    NotificationBody(std::nullptr_t) {}
    template <class T>
    NotificationBody(std::shared_ptr<T> object) {
        if (!object)
            return;
        using Plain = std::remove_cv_t<T>;
        m_object = std::const_pointer_cast<Plain>(std::shared_ptr<T>(object));
        m_staticType = &typeid(Plain);
        if constexpr (std::is_polymorphic_v<Plain>) {
            m_dynamicType = &typeid(*object);
            m_mostDerived = const_cast<void*>(dynamic_cast<const void*>(object.get()));
        } else {
            m_dynamicType = m_staticType;
            m_mostDerived = m_object.get();
        }
        m_text = [](const void* p) { return TextOf(*static_cast<const Plain*>(p)); };
    }

    bool HasValue() const { return m_object != nullptr; }
    explicit operator bool() const { return HasValue(); }

    // The body as T when T is the type it was made with or its dynamic type; null otherwise.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!m_object)
            return nullptr;
        using Plain = std::remove_cv_t<T>;
        if (typeid(Plain) == *m_staticType)
            return std::shared_ptr<T>(m_object, static_cast<Plain*>(m_object.get()));
        if (typeid(Plain) == *m_dynamicType)
            return std::shared_ptr<T>(m_object, static_cast<Plain*>(m_mostDerived));
        return nullptr;
    }

    // The object's own text, "null" without a body.
    std::string ToString() const { return m_object ? m_text(m_object.get()) : "null"; }

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(value);
        } else if constexpr (requires {
                                 { value.ToString() } -> std::convertible_to<std::string>;
                             }) {
            return value.ToString();
        } else if constexpr (requires {
                                 { value.ShortDebugString() } -> std::convertible_to<std::string>;
                             }) {
            return value.ShortDebugString();
        } else if constexpr (requires(std::ostream & os) { os << value; }) {
            std::ostringstream ss;
            ss << value;
            return ss.str();
        } else {
            return TypeName(typeid(value));
        }
    }
    static std::string TypeName(const std::type_info& type) {
        int status = 0;
        char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name ? name : type.name();
        std::free(name);
        return out;
    }

    std::shared_ptr<void> m_object;
    const std::type_info* m_staticType = nullptr;
    const std::type_info* m_dynamicType = nullptr;
    void* m_mostDerived = nullptr;
    std::string (*m_text)(const void*) = nullptr;
};

}  // namespace Observers
