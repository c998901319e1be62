#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Battle::Skill {
class SkillInstance;
}

namespace Zel::Battle::Bullet {

// A projectile of a trace skill, on its effect object: it flies from the caster to one receiver and makes the
// skill hit that receiver when it arrives, then goes back to the battle resource cache.
class Bullet : public Engine::Component {
public:
    Engine::Ref<Soldier::SoldierInstance> sender;
    Engine::Ref<Soldier::SoldierInstance> receiver;
    // Where to fly when the receiver object no longer exists.
    Engine::Vector3 recvPos = Engine::Vector3::zero();
    std::shared_ptr<Skill::SkillInstance> skillInstance;
    bool ignoreTimeScale = false;
    // Set while the cast is paused: the flight then steps on scaled time.
    bool paused = false;

    // Takes "eff/" + name (from the battle resource cache; a plain cube when missing), puts it under the
    // battle's effect root at the caster's release point, gives it a fresh bullet of kind T and starts it.
    template <class T>
    static T* Launch(const std::string& name, Soldier::SoldierInstance* sender,
                     Soldier::SoldierInstance* receiver, std::shared_ptr<Skill::SkillInstance> skill,
                     bool ignoreTimeScale) {
        Engine::SceneObject* o = TakeObject(name);
        if (T* old = o->GetComponent<T>())
            Engine::SceneObject::DestroyImmediate(old);
        T* b = o->AddComponent<T>();
        Setup(b, o, sender, receiver, std::move(skill), ignoreTimeScale);
        return b;
    }
    // The effects' bullet launch (EffMgr.PlayBullet) for the linear and the parabolic kinds; null for
    // another.
    static Engine::Component* LaunchKind(std::type_index kind, const std::string& name,
                                         Soldier::SoldierInstance* sender, Soldier::SoldierInstance* receiver,
                                         std::shared_ptr<Skill::SkillInstance> skill, bool ignoreTimeScale);

    // Makes the skill hit the receiver, then parks the projectile.
    virtual void OnHit();
    // Marks the cast disposable.
    void OnAutoDestroy();

protected:
    float Step() const;
    // The receiver's Body point now, or recvPos when it is gone.
    Engine::Vector3 TargetPos() const;
    Engine::Vector3 SenderBodyPos() const;

    float _distance = 0;
    float _totalTime = 0;
    float _elapsedTime = 0;
    bool _hit = false;

private:
    static Engine::SceneObject* TakeObject(const std::string& name);
    static void Setup(Bullet* b, Engine::SceneObject* o, Soldier::SoldierInstance* sender,
                      Soldier::SoldierInstance* receiver, std::shared_ptr<Skill::SkillInstance> skill,
                      bool ignoreTimeScale);
};

// Homes in on the receiver's body in a straight line at the bullet speed; hits when it passes the target's x,
// or when the step of a frame reaches the target.
class LinearBullet final : public Bullet {
    ZEL_COMPONENT(LinearBullet)
public:
    float defaultSpeedX = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Where the receiver's body point is now, or where it was aimed at once it is gone.
    Engine::Vector3 ReceiverPos() const;

    bool _lastInLeft = false;
    // The Body points of receiver and caster, taken when the flight starts.
    Engine::Ref<Engine::SceneObject> _receiverT, _senderT;
};

// Flies a fixed arc in the caster's vertical plane and lands, after |distance| / speed seconds, where the
// receiver's body was at launch.
class ParabolicBullet final : public Bullet {
    ZEL_COMPONENT(ParabolicBullet)
public:
    static constexpr float UP_SPEED = 7.5f;
    static constexpr float GRAVITY = -9.8f;
    static constexpr float TILT = 45.0f;

    float TotalTime() const { return _totalTime; }
    float TopHeight() const { return _topHeight; }

protected:
    void Start() override;
    void Update() override;

private:
    float _topHeight = 0;
    float _upDownTime = 0;
    float _levelFlyTime = 0;
    Engine::Vector3 _speed;
    Engine::Vector3 _acceleration;
};

}  // namespace Zel::Battle::Bullet
