#pragma once

#include <limits>
#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace Zel::Battle::Skill {

// The countdown of a battle effect: parks it in the battle resource cache when its life has run out. While
// `paused` the life counts scaled time (a paused battle holds it), otherwise the clock the effect runs on.
class BattleEffLife final : public Engine::Component {
    ZEL_COMPONENT(BattleEffLife)
public:
    float life = 0;
    bool ignoreTimeScale = false;
    bool paused = false;

protected:
    void Update() override;
};

// Battle effects ("eff/" + name): taken from the battle resource cache while there is one (a plain object
// stands in for a missing asset), hung under a node, given back to the cache when they end.
class BattleEff {
public:
    static constexpr float FOREVER = std::numeric_limits<float>::max();

    // Under `parent` at `localPos`, scaled, turned about up when `mirror`; with `unscaled` its animations and
    // particles run on real time. It is parked after `life` seconds unless that is FOREVER.
    static Engine::SceneObject* Play(const std::string& name, Engine::SceneObject* parent, float life,
                                     bool mirror, bool unscaled, float scale,
                                     Engine::Vector3 localPos = Engine::Vector3::zero());
    // Back to the cache (destroyed when there is none); nothing for a gone object.
    static void Park(Engine::SceneObject* object);
    // Switches the real-time stepping of its animations and particles.
    static void SetUnscaled(Engine::SceneObject* object, bool unscaled);
};

}  // namespace Zel::Battle::Skill
