#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Medal {

// The components the medal layouts name.
void RegisterMedalComponents();
// The model and the controller, on the start scene's persistent root.
void AddMedalComponents(Engine::SceneObject* root);

}  // namespace Zel::Medal
