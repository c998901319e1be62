#include "ui/effect/EffMgr.h"

#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/Primitive.h"
#include "engine/effects/Effect.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "framework/lang/LanguageObjects.h"
#include "framework/log/MDebug.h"
#include "ui/effect/DelayDestroy.h"

namespace Zel::UI {

namespace {
thread_local std::shared_ptr<IEffectCache> t_battleCache;
}  // namespace

void EffMgr::SetBattleCache(std::shared_ptr<IEffectCache> cache) {
    t_battleCache = std::move(cache);
}

void EffMgr::RemoveBattleCache(const IEffectCache* cache) {
    if (cache && t_battleCache.get() == cache)
        t_battleCache.reset();
}

IEffectCache* EffMgr::BattleCache() {
    return t_battleCache && t_battleCache->MUsing() ? t_battleCache.get() : nullptr;
}

Engine::SceneObject* EffMgr::PlayEff(const std::string& name, Engine::SceneObject* parent,
                                     Engine::Vector3 localPosition, float lifeSpan, bool mirror,
                                     bool ignoreTimeScale, float scale) {
    if (name.empty())
        return nullptr;
    const std::string path = FOLDER + name;
    Engine::SceneObject* effect = nullptr;
    bool cached = false;
    if (IEffectCache* cache = BattleCache()) {
        effect = cache->GetResource(path);
        if (effect) {
            cached = true;
            effect->SetParent(parent, false);
            if (!effect->activeSelf())
                effect->SetActive(true);
        }
    }
    // An edition may ship its own copy of an effect in its language folder.
    if (!effect)
        effect = GameBase::Language::InstantiateLanguageObject(path, parent);
    if (!effect) {
        GameBase::MDebug::LogWarning("EffMgr.PlayEff: no effect " + path + "; a cube stands in");
        effect = Engine::Primitive::CreateCube(parent);
        // Callers find their effect by its name; and a stand-in must not catch the camera's taps.
        effect->name(name);
        if (auto* collider = effect->GetComponent<Engine::BoxCollider>())
            Engine::SceneObject::DestroyImmediate(collider);
    }
    effect->localPosition(localPosition);
    effect->localScale({scale, scale, scale});
    effect->localRotation(mirror ? Engine::Quaternion::Euler(0, 180, 0) : Engine::Quaternion::identity());
    // A copy back from the cache may have run on real time before: the clock is set either way.
    for (Engine::Effect* e : effect->GetComponentsInChildren<Engine::Effect>(true))
        e->ignoreTimeScale = ignoreTimeScale;
    for (Engine::ParticleSystem* p : effect->GetComponentsInChildren<Engine::ParticleSystem>(true))
        p->useUnscaledTime = ignoreTimeScale;
    if (lifeSpan < FOREVER)
        DelayDestroy::Begin(lifeSpan, effect, ignoreTimeScale, cached);
    return effect;
}

}  // namespace Zel::UI
