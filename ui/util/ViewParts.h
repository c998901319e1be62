#pragma once

#include <string>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"

namespace Zel::UI::ViewParts {

// The label at `part` below `root` shows `text`; nothing when the root, the part or its label is missing (a
// layout without the part simply does not show it).
inline void Label(Engine::SceneObject* root, std::string_view part, const std::string& text) {
    if (Engine::SceneObject* o = root ? root->Find(part) : nullptr)
        if (auto* l = o->GetComponent<Engine::UILabel>())
            l->text(text);
}

// The part below `root` shown or hidden; nothing when it is missing.
inline void Show(Engine::SceneObject* root, std::string_view part, bool shown) {
    if (Engine::SceneObject* o = root ? root->Find(part) : nullptr)
        o->SetActive(shown);
}

}  // namespace Zel::UI::ViewParts
