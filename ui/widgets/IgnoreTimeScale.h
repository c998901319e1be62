#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayoutTarget.h"
#include "engine/ui/UILayoutValue.h"

namespace Zel::UI {

// Puts the components of one kind under its object on real time, so that they keep playing while the game is
// frozen at time scale 0 (ultimates, combination skills). They are collected when it is enabled; ReCollect
// collects again after effects were added below. With MEnable off (a paused fighter's effects) they go back
// to game time, and so they do when the component is disabled.
template <class Target>
class IgnoreTimeScale : public Engine::Component, public Engine::UILayoutTarget {
public:
    bool MEnable() const { return m_enable; }
    void MEnable(bool value) {
        m_enable = value;
        if (isActiveAndEnabled())
            Apply(m_enable, false);
    }
    // The enable step: collects the targets under the object (inactive ones too) and applies the switch.
    void ReCollect() {
        m_targets.clear();
        if (Engine::SceneObject* o = gameObject())
            for (Target* t : o->GetComponentsInChildren<Target>(true)) m_targets.emplace_back(t);
        Apply(m_enable && isActiveAndEnabled(), true);
    }
    size_t Collected() const { return m_targets.size(); }

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override {
        if (key == "MEnable") {
            if (auto b = value.Bool())
                return m_enable = *b, true;
        } else if (key == "enabled") {
            if (auto b = value.Bool())
                return enabled(*b), true;
        }
        return false;
    }

protected:
    void OnEnable() override { ReCollect(); }
    void OnDisable() override { Apply(false, false); }
    // Moves one target to real time or back; collecting is true in the enable step.
    virtual void Switch(Target& target, bool unscaled, bool collecting) = 0;

private:
    void Apply(bool unscaled, bool collecting) {
        for (auto& t : m_targets)
            if (t)
                Switch(*t, unscaled, collecting);
    }

    bool m_enable = true;
    std::vector<Engine::Ref<Target>> m_targets;
};

}  // namespace Zel::UI
