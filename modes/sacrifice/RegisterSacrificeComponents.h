#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Sacrifice {

// Registers the sacrifice's components by class name.
void RegisterSacrificeComponents();
// Adds the sacrifice's model and controller to the start scene's persistent root.
void AddSacrificeComponents(Engine::SceneObject* root);

}  // namespace Zel::Sacrifice
