#include "ui/widgets/AnimatorIgnoreTimeScale.h"

#include "engine/anim/Animator.h"
#include "engine/ui/UILayoutValue.h"

namespace Zel::UI {

void AnimatorIgnoreTimeScale::MEnable(bool value) {
    m_enable = value;
    if (isActiveAndEnabled()) Apply(m_enable);
}

void AnimatorIgnoreTimeScale::ReCollect() {
    m_animators.clear();
    if (Engine::SceneObject* o = gameObject())
        for (Engine::Animator* a : o->GetComponentsInChildren<Engine::Animator>(true))
            m_animators.emplace_back(a);
    Apply(m_enable && isActiveAndEnabled());
}

void AnimatorIgnoreTimeScale::OnDisable() { Apply(false); }

void AnimatorIgnoreTimeScale::Apply(bool unscaled) {
    for (auto& a : m_animators)
        if (a)
            a->updateMode =
                unscaled ? Engine::Animator::UpdateMode::UnscaledTime : Engine::Animator::UpdateMode::Normal;
}

bool AnimatorIgnoreTimeScale::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "MEnable") {
        if (auto b = value.Bool()) return m_enable = *b, true;
    } else if (key == "enabled") {
        if (auto b = value.Bool()) return enabled(*b), true;
    }
    return false;
}

}  // namespace Zel::UI
