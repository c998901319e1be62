#pragma once

#include "economy/sevendays/SevendaysAwardInfo.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::SevendaysAward {

class SevendaysAwardUtil {
public:
    // The goal list's order: claimable first, claimed last, each group by ascending id; -1, 0 or 1.
    static int SortingAwardItems(const Model::SevendaysAwardInfo& x, const Model::SevendaysAwardInfo& y);
    // A named reward icon of the help and preview windows under `grid` (count hidden, name wrapped under the
    // icon); `tip` lets the icon open its own tips. Null when no icon could be made.
    static UI::GameResBigView* AddNamedRewardIcon(Engine::SceneObject* grid, const Game::GameResData& res,
                                                  bool tip);
};

}  // namespace Zel::SevendaysAward
