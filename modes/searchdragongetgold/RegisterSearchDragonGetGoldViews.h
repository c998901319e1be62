#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::SearchDragonGetGold {

// The dragon search's components a layout can name.
void RegisterSearchDragonGetGoldViews();
// Its model and controller, once per client.
void AddSearchDragonGetGoldComponents(Engine::SceneObject* root);

}  // namespace Zel::SearchDragonGetGold
