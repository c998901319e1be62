#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Engine {

// Binds a view's references to the objects of its layout by child path. A missing object or component throws
// std::runtime_error naming the layout root and the path, so a layout that lost an object fails loudly when
// the view is built rather than later on a null.
class UIBinder {
public:
    explicit UIBinder(SceneObject* root) : m_root(root) {}

    SceneObject* root() const { return m_root; }

    SceneObject* Object(std::string_view path) const {
        SceneObject* o = m_root ? m_root->Find(path) : nullptr;
        if (!o)
            throw std::runtime_error(Prefix() + "no object at \"" + std::string(path) + "\"");
        return o;
    }

    template <class T>
    T* Get(std::string_view path) const {
        SceneObject* o = Object(path);
        T* c = o->GetComponent<T>();
        if (!c)
            throw std::runtime_error(Prefix() + "\"" + std::string(path) + "\" has no " +
                                     std::string(T::kClassName));
        return c;
    }

    // Null when absent, for optional parts.
    template <class T>
    T* TryGet(std::string_view path) const {
        SceneObject* o = m_root ? m_root->Find(path) : nullptr;
        return o ? o->GetComponent<T>() : nullptr;
    }

    template <class T>
    void Bind(Ref<T>& field, std::string_view path) const {
        if constexpr (std::is_same_v<T, SceneObject>)
            field = Object(path);
        else
            field = Get<T>(path);
    }

private:
    std::string Prefix() const { return "layout \"" + (m_root ? m_root->name() : std::string("?")) + "\": "; }

    SceneObject* m_root;
};

}  // namespace Engine
