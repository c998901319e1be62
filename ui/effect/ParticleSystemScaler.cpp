/*
 * Turns away a missing object and unusable factors, then leaves the scaling itself to the engine.
 */
#include "ui/effect/ParticleSystemScaler.h"

#include "engine/effects/ParticleScale.h"

namespace Zel::UI {

bool ParticleSystemScaler::SetParticleSystemScale(Engine::SceneObject* object, float factor, bool forced) {
    // Written as a negation so that a NaN factor is refused along with zero and negative ones.
    if (!object || !(factor > 0))
        return false;
    return Engine::ParticleScale::Apply(object, factor, forced);
}

}  // namespace Zel::UI
