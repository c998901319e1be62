#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

namespace Zel::Battle {

// The objects of a battle scene: the root "/1" the run places its sides under, and the battle object with the
// run, its report, the director, the camera and the battle screens, in the order they depend on each other.
void BuildBattleScene();

// Registers the battle scene under a map's scene name (a map row's `mapRes`) unless a scene of that name
// exists.
void RegisterBattleScene(const std::string& sceneName);

// The battle's persistent singletons (the resource cache, on an object of its own), under the start scene's
// root.
void AddBattleComponents(Engine::SceneObject* root);

}  // namespace Zel::Battle
