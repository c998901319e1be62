#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class Animator;
}

namespace Zel::UI {

// Runs the animators under its object on real time, so that they keep playing while the game is frozen at time
// scale 0 (ultimates, combination skills). The animators are collected when it is enabled; ReCollect collects
// again after effects were added below. With MEnable off (a paused fighter's effects) they go back to game
// time, and so they do when the component is disabled.
class AnimatorIgnoreTimeScale final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(AnimatorIgnoreTimeScale)

public:
    bool MEnable() const { return m_enable; }
    void MEnable(bool value);
    // The enable step: collects the animators under the object (inactive ones too) and applies the switch.
    void ReCollect();
    size_t Collected() const { return m_animators.size(); }

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void OnEnable() override { ReCollect(); }
    void OnDisable() override;

private:
    void Apply(bool unscaled);

    bool m_enable = true;
    std::vector<Engine::Ref<Engine::Animator>> m_animators;
};

}  // namespace Zel::UI
