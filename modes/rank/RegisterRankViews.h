#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Rank {

// The leaderboards' components a layout can name.
void RegisterRankViews();
// The leaderboards' model and controller, once per client.
void AddRankComponents(Engine::SceneObject* root);

}  // namespace Zel::Rank
