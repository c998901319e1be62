#pragma once

#include "engine/Component.h"

namespace Engine {
class SceneObject;
}

namespace Zel::UI {

// Destroys its object once its delay has run down, on game time or, with `ignoreTimeScale`, on real time.
class DelayDestroy final : public Engine::Component {
    ZEL_COMPONENT(DelayDestroy)

public:
    float delay = 0;
    bool ignoreTimeScale = false;
    // The object belongs to the battle resource cache and goes back to it; it is destroyed all the same while
    // no cache is in use.
    bool throughBattleCache = false;

    // Starts (or restarts) the countdown on the node; a delay of 0 or less destroys it at once.
    static DelayDestroy* Begin(float delay, Engine::SceneObject* node, bool ignoreTimeScale = false,
                               bool throughBattleCache = false);

protected:
    void Update() override;
};

}  // namespace Zel::UI
