#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class SceneObject;
}

namespace Zel::EquipNew::View {

// The quality frame effect around an item icon: one effect object per quality step (qualities 2 to 6), at
// most one shown. The steps are the children "effect_1" to "effect_5" unless the layout lists them.
class EquipNewSuitEffect final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(EquipNewSuitEffect)

public:
    static constexpr int Steps = 5;

    std::vector<Engine::Ref<Engine::SceneObject>> effectList;
    // Its horizontal scale sizes the particles on the first Show (1 without one).
    Engine::Ref<Engine::SceneObject> target;
    // 1 small, 2 middle, 3 the fp kind, anything else the normal kind.
    int32_t effectType = 0;

    // The effect of a kind and step (1 to 5): "ui_equipsuit0" + step for the normal kind.
    static std::string EffectName(int32_t type, int32_t step);

    // Hides every step.
    void Init();
    // The step of the quality (clamped to 2..6) alone.
    void Show(uint32_t quality);
    // The step shown, -1 for none.
    int32_t ShownIndex() const;
    bool onceTime() const { return m_onceTime; }

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void Start() override { AddEffects(); }

private:
    // Once, before the first use: every step gets its effect object.
    void AddEffects();

    bool m_onceTime = false;
    bool m_effectsAdded = false;
};

}  // namespace Zel::EquipNew::View
