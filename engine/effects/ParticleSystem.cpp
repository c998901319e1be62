/*
 * Keeps the play state and clock of an emitter; no particles are simulated. Awake joins the
 * EffectSystem, whose motion hook calls Advance each frame. Play, Stop, Pause and Clear go through
 * Each to reach one system or the whole subtree, and a start from Play or OnEnable ends in Start1.
 */
#include "engine/effects/ParticleSystem.h"

#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/effects/EffectSystem.h"

namespace Engine {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      useUnscaledTime(other.useUnscaledTime),
      simulationSpeed(other.simulationSpeed),
      startSize(other.startSize),
      startSpeed(other.startSpeed),
      gravityModifier(other.gravityModifier),
      maxParticles(other.maxParticles) {}  // a copy starts stopped; it plays on awake like any other

void ParticleSystem::Awake() {
    EffectSystem::Get().Add(this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Start1();
}

template <class F>
void ParticleSystem::Each(bool withChildren, F&& f) {
    if (!withChildren || !gameObject()) {
        f(this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(p);
}

void ParticleSystem::Start1() {
    // A paused system resumes with its time and play count kept; otherwise a new run begins at 0.
    if (paused_) {
        paused_ = false;
        playing_ = true;
    } else {
        playing_ = true;
        time_ = 0;
        ++playCount_;
    }
    // The clock is read afresh so that the next Advance counts only from this start.
    lastNow_ = useUnscaledTime ? Time::unscaledTime() : Time::time();
    clockUnscaled_ = useUnscaledTime;
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem* p) {
        if (!p->isPlaying())
            p->Start1();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    Each(withChildren, [](ParticleSystem* p) {
        p->playing_ = false;
        p->paused_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    Each(withChildren, [](ParticleSystem* p) {
        // playing_ stays set during a pause, which is how a paused system differs from a stopped
        // one; pausing a stopped system does nothing.
        if (p->playing_)
            p->paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    Each(withChildren, [](ParticleSystem* p) { ++p->clearCount_; });
}

void ParticleSystem::Scale(float factor) {
    if (!std::isfinite(factor))
        return;
    startSize *= factor;
    startSpeed *= factor;
    gravityModifier *= factor;
    // Rounded up, but 10 x 0.3 is 3: the float factor's last bit must not add a particle.
    double cap = std::ceil(static_cast<double>(maxParticles) * factor - 1e-4);
    // The bounds are tested before the cast, since converting a double outside the range of int is
    // undefined.
    maxParticles = cap <= 0 ? 0
                            : (cap >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                      : static_cast<int>(cap));
}

void ParticleSystem::Advance() {
    double now = useUnscaledTime ? Time::unscaledTime() : Time::time();
    double elapsed =
        clockUnscaled_ == useUnscaledTime ? now - lastNow_ : 0;  // a switched clock counts no gap
    clockUnscaled_ = useUnscaledTime;
    // Stored before the early return, so time that passes while paused or disabled is dropped and
    // does not arrive later in one step.
    lastNow_ = now;
    if (!isPlaying() || !isActiveAndEnabled() || elapsed <= 0)
        return;
    time_ += elapsed * std::max(0.0f, simulationSpeed);
    // The small tolerance ends a run whose summed steps fall just short of duration by rounding;
    // time_ then becomes duration itself.
    if (!loop && time_ + 1e-9 >= duration) {
        time_ = duration;
        playing_ = false;
    }
}

}  // namespace Engine
