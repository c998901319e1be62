#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::WorldBoss {

// The world boss's script-visible types, and the dragon search's boss notice, which shows in the found-boss
// pop-up.
void RegisterWorldBossViews();
// The world boss's models and controllers on the start scene's persistent root.
void AddWorldBossComponents(Engine::SceneObject* root);

}  // namespace Zel::WorldBoss
