/*
 * Multiplies the particle systems of a subtree in place and records the factor on its root, so
 * that Apply can tell a repeated request from a new one.
 */
#include "engine/effects/ParticleScale.h"

#include <cmath>

#include "engine/effects/ParticleSystem.h"

namespace Engine {

int ParticleScale::ScaleAll(SceneObject* root, float factor) {
    if (!root || !std::isfinite(factor))
        return 0;
    int n = 0;
    for (ParticleSystem* p : root->GetComponentsInChildren<ParticleSystem>(true)) {
        p->Scale(factor);
        ++n;
    }
    return n;
}

bool ParticleScale::Apply(SceneObject* root, float factor, bool forced) {
    if (!root || !std::isfinite(factor))
        return false;
    ParticleScale* record = root->GetComponent<ParticleScale>();
    // A different factor multiplies what the last one left: 2 and then 3 take a startSize of 1 to
    // 6.
    if (record && record->applications > 0 && record->scale == factor && !forced)
        return false;
    if (!record)
        record = root->AddComponent<ParticleScale>();
    ScaleAll(root, factor);
    record->scale = factor;
    ++record->applications;
    return true;
}

}  // namespace Engine
