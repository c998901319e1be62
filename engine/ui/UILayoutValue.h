#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Message.h"
#include "engine/Vector.h"

namespace Engine {

// One attribute of a layout element, with the parsers the widgets use. Numbers use '.' and ',' separates the
// parts of vectors and colours; a colour is "rrggbb", "rrggbbaa" or "r,g,b[,a]" in 0..1.
class UILayoutValue {
public:
    UILayoutValue(std::string_view key, std::string_view text, SceneObject* owner, SceneObject* layoutRoot)
        : key_(key), text_(text), owner_(owner), root_(layoutRoot) {}

    std::string_view key() const { return key_; }
    std::string_view text() const { return text_; }
    SceneObject* owner() const { return owner_; }

    std::optional<int32_t> Int() const;
    std::optional<float> Float() const;
    std::optional<bool> Bool() const;
    std::optional<Color> ColorValue() const;
    std::optional<Vector2> Vec2() const;
    std::optional<Vector3> Vec3() const;
    std::optional<Vector4> Vec4() const;
    // The value as one of the given names (case-sensitive); -1 when it is none of them.
    int Choice(std::initializer_list<std::string_view> names) const;

    // The object at this path: relative to the element's object, or to the layout root with a leading '/'.
    // Logs an error naming the path and returns null when it does not exist.
    SceneObject* Object() const;
    template <class T>
    T* ComponentAt() const {
        SceneObject* o = Object();
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Handlers by name: "Method", "Class.Method" or either with one argument "(3)", "(1.5)", "(text)";
    // several separated by ';'. "Class" is the nearest component of that class on the element's object or an
    // ancestor; without a class the message goes to the first component up the tree that handles it. The
    // message is resolved when the event fires, so handlers registered in Awake are found. False (logged) on
    // bad syntax or an unknown class.
    template <class... A>
    bool BindTo(Event<A...>& event) const {
        std::vector<Handler> handlers;
        if (!ParseHandlers(handlers))
            return false;
        for (Handler& h : handlers) {
            event.Add(nullptr,
                      [target = std::move(h.target), from = Ref<SceneObject>(owner_), method = h.method,
                       arg = h.arg](A...) { Deliver(target, from, method, arg); });
        }
        return true;
    }

    // Adds a handler that calls the message handler `method` of `target` (with `arg`) when the event fires:
    // the "call a method by name" entry of a handler list. Copied with a tree, it follows the copy of the
    // target.
    template <class... A>
    static void AddMessage(Event<A...>& event, Component* target, std::string method, MessageArg arg = {}) {
        event.Add(nullptr, [t = Ref<Component>(target), m = std::move(method), a = std::move(arg)](A...) {
            Deliver(t, Ref<SceneObject>(), m, a);
        });
    }

    // "element path: key=value" for log lines.
    std::string Describe() const;

private:
    struct Handler {
        Ref<Component> target;
        std::string method;
        MessageArg arg;
    };
    bool ParseHandlers(std::vector<Handler>& out) const;
    std::optional<std::vector<float>> Floats() const;
    static void Deliver(const Ref<Component>& target, const Ref<SceneObject>& from, const std::string& method,
                        const MessageArg& arg);

    std::string_view key_;
    std::string_view text_;
    SceneObject* owner_;
    SceneObject* root_;
};

}  // namespace Engine
