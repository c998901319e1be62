#include "ui/widgets/ParticleSystemIngoreTimeScale.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/UILayoutValue.h"

namespace Zel::UI {

void ParticleSystemIngoreTimeScale::MEnable(bool value) {
    m_enable = value;
    if (isActiveAndEnabled()) Apply(m_enable);
}

void ParticleSystemIngoreTimeScale::ReCollect() {
    m_systems.clear();
    if (Engine::SceneObject* o = gameObject())
        for (Engine::ParticleSystem* p : o->GetComponentsInChildren<Engine::ParticleSystem>(true))
            m_systems.emplace_back(p);
    const bool unscaled = m_enable && isActiveAndEnabled();
    for (auto& p : m_systems) {
        if (!p) continue;
        p->Stop(false);
        p->useUnscaledTime = unscaled;
        p->Play(false);
    }
}

void ParticleSystemIngoreTimeScale::OnDisable() { Apply(false); }

void ParticleSystemIngoreTimeScale::Apply(bool unscaled) {
    for (auto& p : m_systems)
        if (p) p->useUnscaledTime = unscaled;
}

bool ParticleSystemIngoreTimeScale::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "MEnable") {
        if (auto b = value.Bool()) return m_enable = *b, true;
    } else if (key == "enabled") {
        if (auto b = value.Bool()) return enabled(*b), true;
    }
    return false;
}

}  // namespace Zel::UI
