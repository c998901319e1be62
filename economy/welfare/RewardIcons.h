#pragma once

#include <vector>

#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Welfare::View {

// Replaces the children of `root` with one big icon per reward (count, tip and touch on; the name when
// asked) at `scale` percent, and lays out a grid on `root`. The welfare, recharge and returning-player
// screens all show their rewards this way.
void FillRewardIcons(Engine::SceneObject* root, const std::vector<Game::GameResData>& rewards, float scale,
                     bool showName = false);

}  // namespace Zel::Welfare::View
