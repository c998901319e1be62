#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class SceneObject;
class TweenAlpha;
}  // namespace Engine

namespace Zel::Hero::View {

class HeroView;

// The star flight a hero screen's layout can carry: a glow fades in, a star flies from `from` to `target`, a
// burst plays with its sound, and then the classic hero screen `hv` shows its hero again (`UpgradeStar`). Its
// parts are the children "star", "target", "from", "glow" (with its alpha tween), "effect" and the objects
// under "effects"; `hv` and `duration` come from the layout.
class UpgradeStarEffect final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(UpgradeStarEffect)

public:
    static constexpr float GlowSeconds = 0.4f;
    static constexpr float StartDepth = -5;

    // Starts the flight (the star count is not used); only while the effect's object is active.
    void Begin(uint32_t starCount = 0);
    void MoveStar();

    Engine::Ref<Engine::SceneObject> star, target, effect, from;
    std::vector<Engine::Ref<Engine::SceneObject>> effects;
    float duration = 1;
    Engine::Ref<Engine::TweenAlpha> fr;
    Engine::Ref<HeroView> hv;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Bind();
    void ResetStar();
    Engine::Task Finsh();

    bool m_bound = false;
};

}  // namespace Zel::Hero::View
