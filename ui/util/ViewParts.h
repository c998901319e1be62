#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/GameResData.h"

namespace Engine {
class UISprite;
class UITexture;
}  // namespace Engine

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

// An object shown or hidden, or the part below `root`; nothing when it is missing.
inline void Show(Engine::SceneObject* part, bool shown) {
    if (part)
        part->SetActive(shown);
}
inline void Show(Engine::SceneObject* root, std::string_view part, bool shown) {
    Show(root ? root->Find(part) : nullptr, shown);
}

// Whether the part below `root` is there and shown with all its parents.
inline bool Shown(Engine::SceneObject* root, std::string_view part) {
    Engine::SceneObject* o = root ? root->Find(part) : nullptr;
    return o && o->activeInHierarchy();
}

// The same for a label or an object in hand, or one the view has bound: a missing one (not bound, or gone) is
// passed over.
inline void Label(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
inline void Label(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    Label(label.get(), text);
}
// A bound object, or the object of a bound widget, shown or hidden.
template <class W>
void Show(const Engine::Ref<W>& part, bool shown) {
    if (W* w = part.get()) {
        if constexpr (std::is_base_of_v<Engine::SceneObject, W>)
            Show(static_cast<Engine::SceneObject*>(w), shown);
        else
            Show(w->gameObject(), shown);
    }
}

// The sprite shows the resource's icon (its large one when asked) from its atlas; nothing without a sprite.
void ResIcon(Engine::UISprite* sprite, const Game::GameResData& res, bool big = false);
// The texture shows the material at `path` through the language folders, with its picture's size when the
// content gives one (for MakePixelPerfect); a material the content lacks leaves it empty. Nothing without a
// texture.
void LanguageMaterial(Engine::UITexture* texture, const std::string& path);

// Each message name reaches its handler on the view, for the layout's buttons and the view's timed calls.
template <class V>
void RegisterHandlers(V& view, std::initializer_list<std::pair<const char*, void (V::*)()>> handlers) {
    for (const auto& entry : handlers) {
        void (V::*handler)() = entry.second;
        view.RegisterMessage(entry.first, [&view, handler](const Engine::MessageArg&) { (view.*handler)(); });
    }
}

}  // namespace Zel::UI::ViewParts
