#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Treasure::View {

// Registers the treasure views by class name.
void RegisterTreasureComponents();

}  // namespace Zel::Treasure::View

namespace Zel::Treasure {

// Adds treasure robbing's model and controller to the start scene's persistent root.
void AddTreasureComponents(Engine::SceneObject* root);

}  // namespace Zel::Treasure
