/*
 * Plays battle effects on objects from the resource cache and gives them back when their time is
 * up. Play resets all the state a reused object may carry, then arms BattleEffLife for a limited
 * life. That component counts down in Update and ends by calling Park, the same exit a caller uses
 * to stop an effect early.
 */
#include "battle/skill/BattleEff.h"

#include "battle/BattleResMgr.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Primitive.h"
#include "engine/effects/Effect.h"
#include "engine/effects/ParticleSystem.h"

namespace Zel::Battle::Skill {

void BattleEffLife::Update() {
    // An effect on real time falls back to the scaled clock while paused, so with a time scale of
    // 0 its life stands still.
    bool unscaled = ignoreTimeScale && !paused;
    life -= unscaled ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (life > 0)
        return;
    enabled(false);
    BattleEff::Park(gameObject());
}

Engine::SceneObject* BattleEff::Play(const std::string& name, Engine::SceneObject* parent, float life,
                                     bool mirror, bool unscaled, float scale, Engine::Vector3 localPos) {
    if (name.empty())
        return nullptr;
    const std::string path = "eff/" + name;
    Engine::SceneObject* o = nullptr;
    if (BattleResMgr* res = BattleResMgr::instance) {
        o = res->GetResource(path);
    } else {
        o = Engine::Primitive::CreateCube(nullptr);
        o->name(path);
    }
    // Parent, position, scale and rotation are all set on each play, because a reused object still
    // has those of its last one.
    o->SetParent(parent, false);
    o->localPosition(localPos);
    o->localScale({scale, scale, scale});
    o->localRotation(mirror ? Engine::Quaternion::Euler(0, 180, 0) : Engine::Quaternion::identity());
    o->SetActive(true);
    SetUnscaled(o, unscaled);
    BattleEffLife* l = o->GetComponent<BattleEffLife>();
    // A reused object may already have the countdown component. It is armed again rather than
    // added twice, and a FOREVER play switches it off so that an old life cannot end the new
    // effect.
    if (life < FOREVER) {
        if (!l)
            l = o->AddComponent<BattleEffLife>();
        l->life = life;
        l->ignoreTimeScale = unscaled;
        l->paused = false;
        l->enabled(true);
    } else if (l) {
        l->enabled(false);
    }
    return o;
}

void BattleEff::Park(Engine::SceneObject* object) {
    if (!object)
        return;
    if (BattleEffLife* l = object->GetComponent<BattleEffLife>())
        l->enabled(false);
    if (BattleResMgr* res = BattleResMgr::instance)
        res->DestroyRescource(object);
    else
        Engine::SceneObject::Destroy(object);
}

void BattleEff::SetUnscaled(Engine::SceneObject* object, bool unscaled) {
    if (!object)
        return;
    for (Engine::Effect* e : object->GetComponentsInChildren<Engine::Effect>(true))
        e->ignoreTimeScale = unscaled;
    for (Engine::ParticleSystem* p : object->GetComponentsInChildren<Engine::ParticleSystem>(true))
        p->useUnscaledTime = unscaled;
    for (Engine::Animator* a : object->GetComponentsInChildren<Engine::Animator>(true))
        a->updateMode =
            unscaled ? Engine::Animator::UpdateMode::UnscaledTime : Engine::Animator::UpdateMode::Normal;
}

}  // namespace Zel::Battle::Skill
