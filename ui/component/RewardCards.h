#pragma once

#include <vector>

#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}

namespace Zel::UI {

class GameResBigView;

// The reward cards of a list under `grid` (its old children go first): each a big reward icon sized to
// `pixels`, its count shown and its tip on a press; the grid, when it has one, is laid out again.
std::vector<GameResBigView*> FillRewardCards(Engine::SceneObject* grid,
                                             const std::vector<Game::GameResData>& rewards, float pixels);

}  // namespace Zel::UI
