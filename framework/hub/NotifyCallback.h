#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/Object.h"

namespace Observers {

class INotification;

// A hub callback. Two callbacks are equal when they call the same method on the same receiver, so a component
// removes its registration by building a fresh callback of the same method on itself. A receiver that is a
// scene object or component is held weakly: once it is destroyed the callback is skipped.
class NotifyCallback {
public:
    NotifyCallback() = default;

    template <class R>
    NotifyCallback(R* receiver, bool (R::*method)(INotification*)) {
        static_assert(sizeof(method) <= sizeof(MethodBytes), "member pointer too large");
        std::memcpy(m_method.data(), &method, sizeof(method));
        m_methodType = TypeTag<R>();
        if constexpr (std::is_base_of_v<Engine::Object, R>) {
            const Engine::Object* object = receiver;
            m_receiverId = object->InstanceId();
            m_weak = Engine::RefBase(object);
            m_isObject = true;
        } else {
            m_receiverId = reinterpret_cast<uintptr_t>(receiver);
        }
        m_call = [receiver, method](INotification* n) { return (receiver->*method)(n); };
    }

    // A free callable; callbacks made with the same non-null key compare equal.
    NotifyCallback(const void* key, std::function<bool(INotification*)> fn)
        : m_receiverId(reinterpret_cast<uintptr_t>(key)), m_call(std::move(fn)) {
        m_methodType = &kFreeTag;
    }

    explicit operator bool() const { return static_cast<bool>(m_call); }

    // Calls the callback; false without calling when it is empty or its receiver was destroyed.
    bool operator()(INotification* notification) const {
        if (!m_call)
            return false;
        if (m_isObject && !m_weak.object())
            return false;
        return m_call(notification);
    }

    bool operator==(const NotifyCallback& other) const {
        return m_call && other.m_call && m_receiverId != 0 && m_receiverId == other.m_receiverId &&
               m_methodType == other.m_methodType && m_method == other.m_method;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    template <class R>
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }
    static inline const char kFreeTag = 0;

    uintptr_t m_receiverId = 0;  // instance id of an engine object, else the receiver's address
    const void* m_methodType = nullptr;
    MethodBytes m_method{};
    bool m_isObject = false;
    Engine::RefBase m_weak;
    std::function<bool(INotification*)> m_call;
};

}  // namespace Observers
