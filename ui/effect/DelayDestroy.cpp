#include "ui/effect/DelayDestroy.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Zel::UI {

DelayDestroy* DelayDestroy::Begin(float delay, Engine::SceneObject* node, bool ignoreTimeScale, bool throughBattleCache) {
    if (!node) return nullptr;
    if (!(delay > 0)) {
        Engine::SceneObject::Destroy(node);
        return nullptr;
    }
    DelayDestroy* self = node->GetComponent<DelayDestroy>();
    if (!self) self = node->AddComponent<DelayDestroy>();
    self->delay = delay;
    self->ignoreTimeScale = ignoreTimeScale;
    self->throughBattleCache = throughBattleCache;
    self->enabled(true);
    return self;
}

void DelayDestroy::Update() {
    delay -= ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (delay > 0) return;
    enabled(false);
    Engine::SceneObject::Destroy(gameObject());
}

}  // namespace Zel::UI
