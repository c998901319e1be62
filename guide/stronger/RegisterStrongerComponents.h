#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Stronger {

// Registers the becoming-stronger views and components by class name.
void RegisterStrongerComponents();
// Adds the guide's model to the start scene's persistent root.
void AddStrongerComponents(Engine::SceneObject* root);

}  // namespace Zel::Stronger
