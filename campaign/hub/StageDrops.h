#pragma once

#include <functional>
#include <vector>

#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}

namespace Zel::MapNew::View {

// One drop's reward icon under `grid` (scale 85, count, tap tip, collider); false for gold and experience,
// which get no icon.
bool CloneDropItem(Engine::SceneObject* grid, const Game::GameResData& res);

// Lists a stage's possible drops in the reward grid under `view` ("core/right/svRewards/gdRewards"), one cell
// each, leaving out gold and experience (shown apart); returns the drops shown, in order.
std::vector<Game::GameResData> ShowStageDrops(Engine::SceneObject* view,
                                              const std::vector<Game::GameResData>& goods);
// The same into a view's own reward list and grid.
std::vector<Game::GameResData> ShowStageDrops(Engine::SceneObject* scroll, Engine::SceneObject* grid,
                                              const std::vector<Game::GameResData>& goods);
// The same with the view's own routine for each drop (true when the drop got its icon).
std::vector<Game::GameResData> ShowStageDrops(Engine::SceneObject* scroll, Engine::SceneObject* grid,
                                              const std::vector<Game::GameResData>& goods,
                                              const std::function<bool(const Game::GameResData&)>& clone);

}  // namespace Zel::MapNew::View
