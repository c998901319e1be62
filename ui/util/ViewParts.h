#pragma once

#include <string>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"

namespace Zel::UI::ViewParts {

// The component of kind T on the part at `path` below `root`; null when the root, the part or the component
// is missing (optional parts).
template <class T>
T* Part(Engine::SceneObject* root, std::string_view path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

// The label at `part` below `root` shows `text`; nothing when the root, the part or its label is missing (a
// layout without the part simply does not show it).
inline void Label(Engine::SceneObject* root, std::string_view part, const std::string& text) {
    if (auto* l = Part<Engine::UILabel>(root, part))
        l->text(text);
}

// What the label at `part` shows; empty when it is missing.
inline std::string LabelText(Engine::SceneObject* root, std::string_view part) {
    auto* l = Part<Engine::UILabel>(root, part);
    return l ? l->text() : std::string();
}

// The part below `root` shown or hidden; nothing when it is missing.
inline void Show(Engine::SceneObject* root, std::string_view part, bool shown) {
    if (Engine::SceneObject* o = root ? root->Find(part) : nullptr)
        o->SetActive(shown);
}

// Whether the part below `root` is there and shown with all its parents.
inline bool Shown(Engine::SceneObject* root, std::string_view part) {
    Engine::SceneObject* o = root ? root->Find(part) : nullptr;
    return o && o->activeInHierarchy();
}

}  // namespace Zel::UI::ViewParts
