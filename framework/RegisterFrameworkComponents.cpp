/*
 * Registers four framework component classes with Engine::ComponentRegistry, one template call for
 * each; the list is kept by hand, so a further class needs both its include and its Register line
 * here.
 */
#include "framework/RegisterFrameworkComponents.h"

#include "engine/ComponentRegistry.h"
#include "framework/effect/AnimationEventDispatcher.h"
#include "framework/effect/FrameAnimation.h"
#include "framework/effect/UVAnimation.h"
#include "framework/pool/SceneObjectPool.h"

namespace GameBase {

void RegisterFrameworkComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Effect::FrameAnimation>();
    ComponentRegistry::Register<Effect::UVAnimation>();
    ComponentRegistry::Register<Effect::AnimationEventDispatcher>();
    ComponentRegistry::Register<ObjectPool::SceneObjectPool>();
}

}  // namespace GameBase
