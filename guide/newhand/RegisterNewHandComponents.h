#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::NewHand {

// Registers the guide's components and step classes by name and installs what the core, the battle and
// the homes ask of the guide.
void RegisterNewHandComponents();
// The guide's own persistent object under `root` with the model and the controller; every step is added to
// it. Returns it.
Engine::SceneObject* AddNewHandComponents(Engine::SceneObject* root);
// Withdraws the installed answers (tests).
void UninstallNewHandLinks();

}  // namespace Zel::NewHand
