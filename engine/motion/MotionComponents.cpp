/*
 * Holds the start-up wiring for motion, effects, cameras, colliders and navigation. The two
 * functions differ in reach: one registers classes through the static ComponentRegistry, the other
 * installs descriptor loaders on the single Resources object that Get returns.
 */
#include "engine/motion/MotionComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/DescriptorLoaders.h"
#include "engine/camera/Camera.h"
#include "engine/effects/Effect.h"
#include "engine/effects/Light.h"
#include "engine/effects/ParticleScale.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/motion/TweenAlpha.h"
#include "engine/motion/TweenPosition.h"
#include "engine/motion/TweenPunch.h"
#include "engine/motion/TweenRotation.h"
#include "engine/motion/TweenScale.h"
#include "engine/motion/TweenShake.h"
#include "engine/motion/TweenValue.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

// Including a header registers nothing by itself; a new component class needs a line of its own
// here to be registered by this call.
void RegisterMotionComponents() {
    ComponentRegistry::Register<TweenPosition>();
    ComponentRegistry::Register<TweenScale>();
    ComponentRegistry::Register<TweenRotation>();
    ComponentRegistry::Register<TweenAlpha>();
    ComponentRegistry::Register<TweenValue>();
    ComponentRegistry::Register<TweenPunch>();
    ComponentRegistry::Register<TweenShake>();
    ComponentRegistry::Register<Animator>();
    ComponentRegistry::Register<Renderer>();
    ComponentRegistry::Register<ParticleSystem>();
    ComponentRegistry::Register<ParticleScale>();
    ComponentRegistry::Register<Effect>();
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<Light>();
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<SphereCollider>();
    ComponentRegistry::Register<CapsuleCollider>();
    ComponentRegistry::Register<NavMeshAgent>();
}

// Works on whichever Resources object Get returns at the moment of the call, so the client it is
// meant for must already be the current one.
void InstallMotionLoaders() {
    DescriptorLoaders::Install(Resources::Get());
}

}  // namespace Engine
