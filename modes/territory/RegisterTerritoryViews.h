#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Territory {

// Registers the territory's components by class name.
void RegisterTerritoryViews();
// Adds the territory's model and controller to the start scene's persistent root.
void AddTerritoryComponents(Engine::SceneObject* root);

}  // namespace Zel::Territory
