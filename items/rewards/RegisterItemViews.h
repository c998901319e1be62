#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Item {

// Registers the item views' components by class name, so that their layouts can be built.
void RegisterItemViews();
// Adds the item, reward and tips singletons to the start scene's persistent root.
void AddItemComponents(Engine::SceneObject* root);

}  // namespace Zel::Item
