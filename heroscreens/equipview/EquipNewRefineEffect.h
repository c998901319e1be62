#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class SceneObject;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::EquipNew::View {

// Small copies of icons or objects fly from where they stand to one target point while shrinking; after a
// group of flights the finish callbacks can run. Everything it needs is laid out: the flying template (with
// its EffectDestory), the target, the durations and curves, and the callbacks ("finshDelegate", handler
// names as any layout event takes them).
class EquipNewRefineEffect final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(EquipNewRefineEffect)

public:
    // The group's callbacks come this long after the flight.
    static constexpr float FinishAfterFlight = 0.6f;
    static constexpr float TempLife = 1.0f;

    Engine::Ref<Engine::SceneObject> templateObject, targetTransform;
    float moveDuration = 0.5f, scaleDuration = 0.5f;
    Engine::AnimationCurve moveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Event<> finshDelegate;

    // One icon flight from the source: the element shows the icon's resource.
    void Play(Engine::SceneObject* source, const UI::GameResBigView* icon);
    // One flight per shown source, with the icon of the same index; with isOnce the callbacks follow.
    void Play(const std::vector<Engine::SceneObject*>& sources,
              const std::vector<const UI::GameResBigView*>& icons, bool isOnce);
    // One flight of a copy of the object.
    void Play(Engine::SceneObject* source, const Engine::SceneObject* object);
    void Play(const std::vector<Engine::SceneObject*>& sources,
              const std::vector<const Engine::SceneObject*>& objects, bool isOnce);
    void PlayEffect();

    // The groups whose callbacks have not run yet.
    uint32_t PendingGroups() const { return m_pending; }

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

private:
    // The flying element under the source, started towards the target; null without a template.
    Engine::SceneObject* Fly(Engine::SceneObject* source, const UI::GameResBigView* icon,
                             const Engine::SceneObject* object);
    void ScheduleFinish();
    uint32_t m_groups = 0, m_pending = 0;
};

}  // namespace Zel::EquipNew::View
