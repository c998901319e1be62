#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
}  // namespace Engine

namespace Zel::Battle::View {

// The avatar row of a cut-in band: one hero after another every 0.2 s of real time, each an instance of the
// template under the grid with the hero's half-body picture under its child "ani". The counters are the
// band's own.
struct CutInAvatars {
    static constexpr float AVATAR_INTERVAL = 0.2f;

    // While heroes are left to show: adds the real frame time and shows the next of `heroIds` once the
    // interval is passed.
    static void Step(float unscaledDeltaTime, int32_t heroTotalNum, int32_t& currentHeroIndex,
                     float& currentTime, const std::vector<uint32_t>& heroIds,
                     Engine::SceneObject* avatarTemplate, Engine::UIGrid* parent);

    // One avatar at once (the two-band cut-in shows every hero at once).
    static Engine::SceneObject* AddAvatar(Engine::SceneObject* avatarTemplate, Engine::UIGrid* parent,
                                          uint32_t heroId);
};

}  // namespace Zel::Battle::View
