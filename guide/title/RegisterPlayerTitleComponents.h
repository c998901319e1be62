#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::PlayerTitle {

// Registers the title views and components by class name.
void RegisterPlayerTitleComponents();
// Adds the title model and controller to the start scene's persistent root.
void AddPlayerTitleComponents(Engine::SceneObject* root);

}  // namespace Zel::PlayerTitle
