#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class SceneObject;
class UIPanel;
}  // namespace Engine

namespace Zel::UI {

// Unrolls a scroll picture: while enabled, each physics step adds the step's time to `mTime`, the open width
// is mTime * speed clamped to 0..450, the panel clips to that width plus 40 (height 450) about the centre and
// the rollers sit just outside it. At full width it disables itself and calls `mActionWhenAnimated`.
class ScrollAnimation final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(ScrollAnimation)

public:
    static constexpr float MAX_SIZE = 450;

    float mTime = 0;
    float speed = 20;
    Engine::Ref<Engine::UIPanel> panel;
    Engine::Ref<Engine::SceneObject> leftRoller;
    Engine::Ref<Engine::SceneObject> rightRoller;
    std::function<void()> mActionWhenAnimated;

    float size() const;
    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void FixedUpdate() override;

private:
    void Apply();
};

}  // namespace Zel::UI
