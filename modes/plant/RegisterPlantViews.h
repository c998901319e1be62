#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Plant {

// Makes the farm's views and scene objects known to the layouts.
void RegisterPlantViews();
// The farm's model and controller, singletons of the persistent root.
void AddPlantComponents(Engine::SceneObject* root);
// Registers the farm scene "plant".
void InstallPlantScene();

}  // namespace Zel::Plant
