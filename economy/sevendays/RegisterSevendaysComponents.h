#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::SevendaysAward {

// The seven-day events' and the merged servers' contest components that layouts and the start scene name.
void RegisterSevendaysComponents();
// The models and controllers of the start scene.
void AddSevendaysComponents(Engine::SceneObject* root);

}  // namespace Zel::SevendaysAward
