#pragma once

#include "engine/motion/DrivenList.h"

namespace Engine {

class Effect;
class ParticleSystem;

// Steps the particle systems and effects of one client once per frame in the motion phase, in the order they
// woke. A runtime service.
class EffectSystem {
public:
    EffectSystem();
    ~EffectSystem();
    EffectSystem(const EffectSystem&) = delete;
    EffectSystem& operator=(const EffectSystem&) = delete;

    static EffectSystem& Get();
    void Add(ParticleSystem* p);
    void Add(Effect* e);

private:
    DrivenList<ParticleSystem> particles_;
    DrivenList<Effect> effects_;
    int hook_ = 0;
};

}  // namespace Engine
