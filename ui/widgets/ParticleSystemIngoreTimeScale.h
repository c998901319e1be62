#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class ParticleSystem;
}

namespace Zel::UI {

// Runs the particle systems under its object on real time, so that they keep playing while the game is frozen
// at time scale 0. When it is enabled (and on ReCollect, after effects were added below) it collects the
// systems under the object and stops and restarts them on real time. With MEnable off they step on game time
// again, and so they do when the component is disabled.
class ParticleSystemIngoreTimeScale final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(ParticleSystemIngoreTimeScale)

public:
    bool MEnable() const { return m_enable; }
    void MEnable(bool value);
    // The enable step: collects the systems under the object (inactive ones too), stops them and restarts them
    // on the clock the switch chooses.
    void ReCollect();
    size_t Collected() const { return m_systems.size(); }

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void OnEnable() override { ReCollect(); }
    void OnDisable() override;

private:
    void Apply(bool unscaled);

    bool m_enable = true;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_systems;
};

}  // namespace Zel::UI
