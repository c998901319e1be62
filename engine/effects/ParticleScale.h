#pragma once

#include "engine/Component.h"

namespace Engine {

// Remembers the factor the particle systems under its object were scaled by, so that a repeated request does
// not compound: Apply scales a subtree the first time, and again only when forced or asked for another factor
// (each application multiplies the systems' current values).
class ParticleScale final : public Component {
    ZEL_COMPONENT(ParticleScale)

public:
    float scale = 1;
    int applications = 0;

    // Scales every particle system under `root` (inactive ones included) by `factor`, keeping the record on
    // `root`. Returns whether the systems were scaled.
    static bool Apply(SceneObject* root, float factor, bool forced = false);
    // Multiplies every particle system under `root`; returns how many there were.
    static int ScaleAll(SceneObject* root, float factor);
};

}  // namespace Engine
