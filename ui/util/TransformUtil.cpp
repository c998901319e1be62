#include "ui/util/TransformUtil.h"

#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouch.h"

namespace Zel::UI {

void TransformUtil::ClearChildren(Engine::SceneObject* node, bool immediately) {
    if (!node)
        return;
    // A copy first: outside a frame each child leaves the list as it goes. One already on its way out at the
    // frame's end needs no second destroy.
    std::vector<Engine::SceneObject*> children;
    for (const auto& child : node->children())
        if (immediately || !child->destroying())
            children.push_back(child.get());
    for (Engine::SceneObject* child : children) {
        if (immediately)
            Engine::SceneObject::DestroyImmediate(child);
        else
            Engine::SceneObject::Destroy(child);
    }
}

Engine::SceneObject* TransformUtil::FindChildAccurately(Engine::SceneObject* node, std::string_view name) {
    if (!node || name.empty())
        return nullptr;
    if (node->name() == name)
        return node;
    for (const auto& child : node->children())
        if (Engine::SceneObject* found = FindChildAccurately(child.get(), name))
            return found;
    return nullptr;
}

void TransformUtil::SetLayerRecursion(Engine::SceneObject* node, int layer) {
    if (!node)
        return;
    node->layer(layer);
    for (const auto& child : node->children()) SetLayerRecursion(child.get(), layer);
}

bool TransformUtil::IsHitUI(float x, float y) {
    if (!Engine::UICamera::Main())
        return false;
    return Engine::UITouch::Get().IsHitUI({x, y});
}

}  // namespace Zel::UI
