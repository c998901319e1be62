/*
 * Null-tolerant access to labels and scene objects: a missing root or label makes a read return
 * empty text and a write do nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"

namespace Zel::WorldBoss::View {

// Small widget helpers shared by the world boss's screens.
inline Engine::UILabel* Label(Engine::SceneObject* root, const std::string& path) {
    return root ? Engine::UIBinder(root).TryGet<Engine::UILabel>(path) : nullptr;
}
inline void SetText(Engine::SceneObject* root, const std::string& path, const std::string& text) {
    if (Engine::UILabel* label = Label(root, path))
        label->text(text);
}
inline std::string TextOf(Engine::SceneObject* root, const std::string& path) {
    Engine::UILabel* label = Label(root, path);
    return label ? label->text() : std::string();
}
inline void Show(Engine::SceneObject* o, bool on) {
    // SetActive is called only on a real change, so callers may repeat Show with the same value.
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
// Removes every child of the node at once.
inline void ClearChildren(Engine::SceneObject* node) {
    if (!node)
        return;
    // The raw pointers are gathered first because destroying a child at once may change the list
    // being walked.
    std::vector<Engine::SceneObject*> kids;
    for (const auto& child : node->children()) kids.push_back(child.get());
    for (Engine::SceneObject* child : kids) Engine::SceneObject::DestroyImmediate(child);
}

}  // namespace Zel::WorldBoss::View
