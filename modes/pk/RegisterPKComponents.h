#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::PK {

// Registers the friend duel's controller by class name.
void RegisterPKComponents();
// Adds the friend duel's controller to the start scene's persistent root.
void AddPKComponents(Engine::SceneObject* root);

}  // namespace Zel::PK
