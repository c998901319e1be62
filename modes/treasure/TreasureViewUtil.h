#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"

namespace Zel::Treasure::View {

// Small widget helpers shared by the treasure screens.
inline void SetText(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (Engine::UILabel* l = label.get())
        l->text(text);
}
inline void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
inline void Show(const Engine::Ref<Engine::SceneObject>& o, bool on) {
    Show(o.get(), on);
}
template <class W>
void ShowWidget(const Engine::Ref<W>& w, bool on) {
    if (W* widget = w.get())
        Show(widget->gameObject(), on);
}
// Removes every child of the node at once.
inline void ClearChildren(Engine::SceneObject* node) {
    if (!node)
        return;
    std::vector<Engine::SceneObject*> kids;
    for (const auto& child : node->children()) kids.push_back(child.get());
    for (Engine::SceneObject* child : kids) Engine::SceneObject::DestroyImmediate(child);
}

}  // namespace Zel::Treasure::View
