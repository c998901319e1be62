#pragma once

#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

// The quality show after a strengthen step that raises the hero's quality: the figure turns twice in five
// seconds, then faces front and plays "win"; the view closes itself 6.5 s after the start. Parts: "core",
// "modelContainer", "effect".
class HeroQualityEffect final : public Engine::Component {
    ZEL_COMPONENT(HeroQualityEffect)

public:
    static constexpr const char* PrefabPath = "ui/hero/hero_qualityeffect_view";
    static constexpr float TurnSeconds = 5;
    static constexpr float DegreesPerSecond = 144;
    static constexpr float CloseAfter = 6.5f;
    static constexpr float ParticleFactor = 0.4f;
    static constexpr const char* IdleControlSet = "idle";
    static constexpr int EffectSortingOrder = 110;

    std::shared_ptr<Model::HeroInfo> CurrentHeroInfo() const { return m_hero; }
    // A hero starts the show.
    void CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero);
    void Init() {}
    void CloseHandler();
    void RealClose();
    bool Turning() const { return m_turning; }

    Engine::Ref<Engine::SceneObject> core, modelContainer, effect, hero;
    float duration = TurnSeconds;
    Battle::Soldier::SoldierInstance* si = nullptr;

protected:
    void Awake() override;

private:
    void Bind();
    Engine::Task Turn();

    std::shared_ptr<Model::HeroInfo> m_hero;
    bool m_bound = false;
    bool m_turning = false;
    bool m_closing = false;
};

class HeroView;

// The strengthen effect a classic hero screen's layout starts: shows `effect`, plays the burst sound after
// 1.8 s and after 2.6 s hides it and calls the screen `hv` back: QualityEffect (a quality step) or
// StrengthenHero. `hv` is the screen the layout names.
class StrengthenEffect final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(StrengthenEffect)

public:
    static constexpr float SoundAfter = 1.8f;
    static constexpr float DoneAfter = 2.6f;

    void Begin(bool isOpen);

    Engine::Ref<Engine::SceneObject> effect;
    Engine::Ref<HeroView> hv;
    bool isOpenEffect = false;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;

private:
    Engine::Task Run();
};

// Turns its object about the view axis, 80 degrees a second clockwise (a success pop-up's decoration).
class SuccessRotate final : public Engine::Component {
    ZEL_COMPONENT(SuccessRotate)

public:
    static constexpr float DegreesPerSecond = -80;

protected:
    void Update() override;
};

}  // namespace Zel::Hero::View
