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
// template under the grid with the hero's half-body picture under its child "ani".
class CutInAvatars {
public:
    static constexpr float AVATAR_INTERVAL = 0.2f;

    void Reset(std::vector<uint32_t> heroIds);
    // Adds the real frame time and shows the next avatar once the interval is passed.
    void Step(float unscaledDeltaTime, Engine::SceneObject* avatarTemplate, Engine::SceneObject* parent);
    int32_t shown() const { return _currentHeroIndex; }

    // One avatar at once (the two-band cut-in shows every hero at once).
    static Engine::SceneObject* AddAvatar(Engine::SceneObject* avatarTemplate, Engine::SceneObject* parent,
                                          uint32_t heroId);

    int32_t _heroTotalNum = 0;
    int32_t _currentHeroIndex = 0;
    float _currentTime = 0;

private:
    std::vector<uint32_t> _heroIds;
};

}  // namespace Zel::Battle::View
