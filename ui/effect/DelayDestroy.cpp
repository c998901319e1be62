/*
 * Runs a per-object countdown that ends in Finish, which returns the object to the battle cache or
 * destroys it. Begin reuses a countdown already on the node, so a restart overwrites its settings.
 */
#include "ui/effect/DelayDestroy.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "ui/effect/EffMgr.h"

namespace Zel::UI {

namespace {
// A cached object goes back to the battle cache while there is one in use; anything else is destroyed.
void Finish(Engine::SceneObject* node, bool throughBattleCache) {
    // The cache is looked up when the countdown ends, not when it begins.
    if (IEffectCache* cache = throughBattleCache ? EffMgr::BattleCache() : nullptr)
        cache->DestroyRescource(node);
    else
        Engine::SceneObject::Destroy(node);
}
}  // namespace

DelayDestroy* DelayDestroy::Begin(float delay, Engine::SceneObject* node, bool ignoreTimeScale,
                                  bool throughBattleCache) {
    if (!node)
        return nullptr;
    // Written as a negation so that a NaN delay also finishes at once.
    if (!(delay > 0)) {
        if (DelayDestroy* running = node->GetComponent<DelayDestroy>())
            running->enabled(false);
        Finish(node, throughBattleCache);
        return nullptr;
    }
    DelayDestroy* self = node->GetComponent<DelayDestroy>();
    if (!self)
        self = node->AddComponent<DelayDestroy>();
    self->delay = delay;
    self->ignoreTimeScale = ignoreTimeScale;
    self->throughBattleCache = throughBattleCache;
    // A node back from the cache may still carry its countdown, disabled by the earlier run.
    self->enabled(true);
    return self;
}

void DelayDestroy::Update() {
    delay -= ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (delay > 0)
        return;
    enabled(false);
    Finish(gameObject(), throughBattleCache);
}

}  // namespace Zel::UI
