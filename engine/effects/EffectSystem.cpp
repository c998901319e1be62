/*
 * Hooks the motion phase of the current Runtime and, on each run, advances the particle systems
 * before the effects. Both lists hold weak references, so a destroyed component drops out by
 * itself and needs no removal call.
 */
#include "engine/effects/EffectSystem.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/effects/Effect.h"
#include "engine/effects/ParticleSystem.h"

namespace Engine {

EffectSystem::EffectSystem() {
    hook_ = Runtime::Current().AddHook(Runtime::Phase::Motion, [this] {
        particles_.ForEach([](ParticleSystem* p) { p->Advance(); });
        effects_.ForEach([](Effect* e) {
            // Caught per effect, so one that throws is logged and the effects after it still step.
            try {
                e->Advance();
            } catch (const std::exception& ex) {
                Log::Error(std::string("Effect step failed: ") + ex.what());
            }
        });
    });
}

EffectSystem::~EffectSystem() {
    if (Runtime* rt = Runtime::TryCurrent())
        rt->RemoveHook(hook_);
}

EffectSystem& EffectSystem::Get() {
    return Runtime::Current().Service<EffectSystem>();
}

void EffectSystem::Add(ParticleSystem* p) {
    particles_.Add(p);
}

void EffectSystem::Add(Effect* e) {
    effects_.Add(e);
}

}  // namespace Engine
