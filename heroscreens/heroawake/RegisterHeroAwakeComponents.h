#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::HeroAwake {

// The components the hero-unlock layout names.
void RegisterHeroAwakeComponents();
// The model and the controller, on the start scene's persistent root.
void AddHeroAwakeComponents(Engine::SceneObject* root);

}  // namespace Zel::HeroAwake
