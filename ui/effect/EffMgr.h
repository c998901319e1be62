#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/Vector.h"
#include "framework/Hook.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine
namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Battle::Skill {
class SkillInstance;
}

namespace Zel::UI {

// The battle's resource cache as the effects see it (the battle installs it): while the cache is in use,
// effects are taken from it and parked back in it instead of being built and destroyed.
class IEffectCache {
public:
    virtual ~IEffectCache() = default;
    virtual bool MUsing() const = 0;
    // A ready, active copy of the path, or null.
    virtual Engine::SceneObject* GetResource(const std::string& path) = 0;
    // Takes the object back (inactive, under the cache).
    virtual void DestroyRescource(Engine::SceneObject* object) = 0;
};

// Plays effects ("eff/" + name) under a node.
class EffMgr {
public:
    static void SetBattleCache(std::shared_ptr<IEffectCache> cache);
    // Uninstalls the cache when it is the installed one (a later battle's cache stays).
    static void RemoveBattleCache(const IEffectCache* cache);
    // The installed cache while it is in use, else null.
    static IEffectCache* BattleCache();

    static constexpr const char* FOLDER = "eff/";
    static constexpr float FOREVER = std::numeric_limits<float>::max();

    // Hangs a copy of "eff/" + name (from the battle cache while it is in use, else from the language
    // folders first; a plain object named after it when the effect is missing) under the parent at the local
    // position and scale, rotated by the mirror rotation (180 degrees about up) when `mirror`; with
    // `ignoreTimeScale` its particles and effect clocks run on real time. It is destroyed (a cached one
    // parked back) after `lifeSpan` seconds on the same clock unless that is FOREVER. Returns it.
    static Engine::SceneObject* PlayEff(const std::string& name, Engine::SceneObject* parent,
                                        Engine::Vector3 localPosition, float lifeSpan = FOREVER,
                                        bool mirror = false, bool ignoreTimeScale = false,
                                        float scale = 1.0f);
    // A projectile of kind T (a bullet component of the battle) from "eff/" + name, flying from the sender's
    // release point to the receiver for the skill; null while no battle launches bullets.
    template <class T>
    static T* PlayBullet(const std::string& name, Battle::Soldier::SoldierInstance* sender,
                         Battle::Soldier::SoldierInstance* receiver,
                         std::shared_ptr<Battle::Skill::SkillInstance> skill, bool ignoreTimeScale) {
        if (!playBullet)
            return nullptr;
        return static_cast<T*>(
            playBullet(typeid(T), name, sender, receiver, std::move(skill), ignoreTimeScale));
    }
    // The battle's launch of each bullet kind (the battle installs it).
    using BulletLaunch = std::function<Engine::Component*(
        std::type_index kind, const std::string& name, Battle::Soldier::SoldierInstance* sender,
        Battle::Soldier::SoldierInstance* receiver, std::shared_ptr<Battle::Skill::SkillInstance> skill,
        bool ignoreTimeScale)>;
    ZEL_HOOK static inline thread_local BulletLaunch playBullet;

    // At (0, 0, 0) under the parent.
    static Engine::SceneObject* PlayEff(const std::string& name, Engine::SceneObject* parent,
                                        float lifeSpan = FOREVER, bool ignoreTimeScale = false,
                                        float scale = 1.0f) {
        return PlayEff(name, parent, Engine::Vector3{0, 0, 0}, lifeSpan, false, ignoreTimeScale, scale);
    }
};

}  // namespace Zel::UI
