#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Aide {

// Registers the advice view and components by class name.
void RegisterAideComponents();
// Adds the advice model and controller to the start scene's persistent root.
void AddAideComponents(Engine::SceneObject* root);

}  // namespace Zel::Aide
