#pragma once

#include <vector>

#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}

namespace Zel::MapNew::View {

// Lists a stage's possible drops in the reward grid under `view` ("core/right/svRewards/gdRewards"), one cell
// each, leaving out gold and experience (shown apart); returns the drops shown, in order.
std::vector<Game::GameResData> ShowStageDrops(Engine::SceneObject* view,
                                              const std::vector<Game::GameResData>& goods);

}  // namespace Zel::MapNew::View
