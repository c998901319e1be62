#include "ui/effect/EffMgr.h"

#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/effects/Effect.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/log/MDebug.h"
#include "ui/effect/DelayDestroy.h"

namespace Zel::UI {

Engine::SceneObject* EffMgr::PlayEff(const std::string& name, Engine::SceneObject* parent, Engine::Vector3 localPosition,
                                     float lifeSpan, bool mirror, bool ignoreTimeScale, float scale) {
    if (name.empty()) return nullptr;
    const std::string path = FOLDER + name;
    Engine::SceneObject* effect = Engine::Resources::Get().Exists(path) || Engine::Resources::Get().HasTemplate(path)
                                      ? Engine::Resources::Get().Instantiate(path, parent)
                                      : nullptr;
    if (!effect) {
        GameBase::MDebug::LogWarning("EffMgr.PlayEff: no effect " + path);
        effect = Engine::SceneObject::Create(name, parent);
    }
    effect->localPosition(localPosition);
    effect->localScale({scale, scale, scale});
    effect->localRotation(mirror ? Engine::Quaternion::Euler(0, 180, 0) : Engine::Quaternion::identity());
    if (ignoreTimeScale) {
        for (Engine::Effect* e : effect->GetComponentsInChildren<Engine::Effect>(true)) e->ignoreTimeScale = true;
        for (Engine::ParticleSystem* p : effect->GetComponentsInChildren<Engine::ParticleSystem>(true))
            p->useUnscaledTime = true;
    }
    if (lifeSpan < FOREVER) DelayDestroy::Begin(lifeSpan, effect, ignoreTimeScale, false);
    return effect;
}

}  // namespace Zel::UI
