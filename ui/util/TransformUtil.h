#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Zel::UI {

// Helpers on scene-object trees.
class TransformUtil {
public:
    // Destroys every child of the node: at once when `immediately`, else at the end of the frame. Nothing for
    // a missing node.
    static void ClearChildren(Engine::SceneObject* node, bool immediately = false);
    // The node itself when its name matches, else the first match among its children, each searched
    // depth-first in child order; null when the node is missing, the name empty or nothing matches.
    static Engine::SceneObject* FindChildAccurately(Engine::SceneObject* node, std::string_view name);
    // Sets the render layer of the node and all its descendants.
    static void SetLayerRecursion(Engine::SceneObject* node, int layer);
    // Whether a touch at the screen point would land on a UI collider; false without a UI camera.
    static bool IsHitUI(float x, float y);
};

}  // namespace Zel::UI
