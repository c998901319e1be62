#pragma once

#include "engine/effects/ParticleSystem.h"
#include "ui/widgets/IgnoreTimeScale.h"

namespace Zel::UI {

// Runs the particle systems under its object on real time (see IgnoreTimeScale). When it collects them it
// stops and restarts them on the clock the switch chooses.
class ParticleSystemIngoreTimeScale final : public IgnoreTimeScale<Engine::ParticleSystem> {
    ZEL_COMPONENT(ParticleSystemIngoreTimeScale)

protected:
    void Switch(Engine::ParticleSystem& system, bool unscaled, bool collecting) override;
};

}  // namespace Zel::UI
