#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/Object.h"

namespace Engine {

// A multicast delegate. Handlers are added and removed one at a time; a handler's identity is its receiver
// and method (or an explicit key for free callables). Invoke calls the handlers in the order they were added,
// over a copy of the list, so handlers may add, remove, or destroy their owner while being called. A handler
// whose receiver is a destroyed scene object or component is skipped. Copying an event copies its handlers;
// inside a clone they follow the cloned receivers.
template <class... Args>
class Event {
public:
    template <class R>
    void Add(R* receiver, void (R::*method)(Args...)) {
        entries_.push_back(MakeEntry(receiver, method));
    }

    // A free callable; `key` identifies it for Remove (null keys are never removed by key).
    void Add(const void* key, std::function<void(Args...)> fn) {
        Entry e;
        e.raw = key;
        e.free = std::move(fn);
        entries_.push_back(std::move(e));
    }

    // Removes the last handler added with this receiver and method (as a multicast delegate does).
    template <class R>
    bool Remove(R* receiver, void (R::*method)(Args...)) {
        Entry probe = MakeEntry(receiver, method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (Same(*it, probe)) {
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    bool Remove(const void* key) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->free && it->raw == key && key != nullptr) {
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    template <class R>
    bool Contains(R* receiver, void (R::*method)(Args...)) const {
        Entry probe = MakeEntry(receiver, method);
        for (const Entry& e : entries_)
            if (Same(e, probe))
                return true;
        return false;
    }

    // Removes every handler whose receiver is `receiver` (or whose key is it).
    template <class R>
    void RemoveAll(R* receiver) {
        const void* key = KeyOf(receiver);
        std::erase_if(entries_,
                      [&](const Entry& e) { return Receiver(e) == key || (e.free && e.raw == receiver); });
    }

    void Invoke(Args... args) const {
        if (entries_.empty())
            return;
        std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (e.free) {
                e.free(args...);
                continue;
            }
            if (e.isObject) {
                Object* target = e.ref.object();
                if (!target)
                    continue;
                e.bound(target, nullptr, args...);
            } else {
                e.bound(nullptr, const_cast<void*>(e.raw), args...);
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        bool isObject = false;
        RefBase ref;                // receiver when it is a scene object or component
        const void* raw = nullptr;  // receiver otherwise, or the key of a free callable
        MethodBytes method{};
        const void* methodType = nullptr;
        std::function<void(Object*, void*, Args...)> bound;
        std::function<void(Args...)> free;
    };

    template <class R>
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }

    template <class R>
    static Entry MakeEntry(R* receiver, void (R::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(MethodBytes), "member pointer too large");
        Entry e;
        std::memcpy(e.method.data(), &method, sizeof(method));
        e.methodType = TypeTag<R>();
        if constexpr (std::is_base_of_v<Object, R>) {
            e.isObject = true;
            e.ref = RefBase(receiver);
            e.bound = [method](Object* target, void*, Args... args) {
                (static_cast<R*>(target)->*method)(args...);
            };
        } else {
            e.raw = receiver;
            e.bound = [method](Object*, void* target, Args... args) {
                (static_cast<R*>(target)->*method)(args...);
            };
        }
        return e;
    }

    template <class R>
    static const void* KeyOf(R* receiver) {
        if constexpr (std::is_base_of_v<Object, R>)
            return static_cast<const Object*>(receiver);
        else
            return receiver;
    }

    static const void* Receiver(const Entry& e) {
        return e.isObject ? e.ref.object() : (e.free ? nullptr : e.raw);
    }

    static bool Same(const Entry& a, const Entry& b) {
        return !a.free && !b.free && a.methodType == b.methodType && a.method == b.method &&
               Receiver(a) == Receiver(b) && Receiver(a) != nullptr;
    }

    std::vector<Entry> entries_;
};

}  // namespace Engine
