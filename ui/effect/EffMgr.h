#pragma once

#include <limits>
#include <string>

#include "engine/Vector.h"

namespace Engine {
class SceneObject;
}

namespace Zel::UI {

// Plays effects ("eff/" + name) under a node.
class EffMgr {
public:
    static constexpr const char* FOLDER = "eff/";
    static constexpr float FOREVER = std::numeric_limits<float>::max();

    // Hangs a copy of "eff/" + name (a plain object named after it when the effect is missing) under the
    // parent at the local position and scale, rotated by the mirror rotation (180 degrees about up) when
    // `mirror`; with `ignoreTimeScale` its particles and effect clocks run on real time. It is destroyed after
    // `lifeSpan` seconds (on the same clock) unless that is FOREVER. Returns it.
    static Engine::SceneObject* PlayEff(const std::string& name, Engine::SceneObject* parent, Engine::Vector3 localPosition,
                                        float lifeSpan = FOREVER, bool mirror = false, bool ignoreTimeScale = false,
                                        float scale = 1.0f);
    // At (0, 0, 0) under the parent.
    static Engine::SceneObject* PlayEff(const std::string& name, Engine::SceneObject* parent, float lifeSpan = FOREVER,
                                        bool ignoreTimeScale = false, float scale = 1.0f) {
        return PlayEff(name, parent, Engine::Vector3{0, 0, 0}, lifeSpan, false, ignoreTimeScale, scale);
    }
};

}  // namespace Zel::UI
