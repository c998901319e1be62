/*
 * When collecting, changes the clock between Stop and Play; otherwise sets the flag without
 * touching playback.
 */
#include "ui/widgets/ParticleSystemIngoreTimeScale.h"

namespace Zel::UI {

void ParticleSystemIngoreTimeScale::Switch(Engine::ParticleSystem& system, bool unscaled, bool collecting) {
    if (collecting)
        system.Stop(false);
    system.useUnscaledTime = unscaled;
    if (collecting)
        system.Play(false);
}

}  // namespace Zel::UI
