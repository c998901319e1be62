#pragma once

#include <vector>

#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Welfare::View {

// What touching a reward icon shows: its tips while it is held, or its drop sources when it is clicked.
enum class RewardTouch { Tip, DropSources };

// Replaces the children of `root` with one big icon per reward (count and touch on; the name when asked)
// at `scale` percent, and lays out a grid on `root`. The welfare, recharge and returning-player screens all
// show their rewards this way.
void FillRewardIcons(Engine::SceneObject* root, const std::vector<Game::GameResData>& rewards, float scale,
                     bool showName = false, RewardTouch touch = RewardTouch::Tip);

}  // namespace Zel::Welfare::View
