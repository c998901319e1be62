#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Votive {

// Registers the wishes' components by class name.
void RegisterVotiveComponents();
// Adds the wishes' controller to the start scene's persistent root.
void AddVotiveComponents(Engine::SceneObject* root);

}  // namespace Zel::Votive
