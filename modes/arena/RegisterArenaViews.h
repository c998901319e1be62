#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Arena {

// Registers the arena's and the crusade's components by class name.
void RegisterArenaViews();
// Adds the arena's, the crusade's and the leaderboard's models and controllers to the start scene's
// persistent root.
void AddArenaComponents(Engine::SceneObject* root);

}  // namespace Zel::Arena
