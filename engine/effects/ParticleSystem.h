#pragma once

#include "engine/Component.h"

namespace Engine {

// A particle emitter as state: what a scaler multiplies (start size, speed, gravity, the particle cap),
// whether it plays, and how long it has played. A one-way system stops by itself after `duration`; a looping
// one plays until stopped. Playing on awake restarts it whenever its object is enabled again. Stepped in the
// motion phase.
class ParticleSystem final : public Component {
    ZEL_COMPONENT(ParticleSystem)

public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float simulationSpeed = 1;
    float startSize = 1;
    float startSpeed = 5;
    float gravityModifier = 0;
    int maxParticles = 1000;

    // `withChildren` also reaches the systems in the subtree, inactive ones included.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    // Seconds played in the current run.
    double time() const { return time_; }
    // Times the system was started and cleared, for tests and diagnostics.
    int playCount() const { return playCount_; }
    int clearCount() const { return clearCount_; }

    // Multiplies start size, start speed and gravity by `factor`, and the particle cap, rounded up.
    void Scale(float factor);

    // Frame step, called by the EffectSystem.
    void Advance();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    template <class F>
    void Each(bool withChildren, F&& f);
    void Start1();

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    double lastNow_ = 0;
    bool clockUnscaled_ = false;
    int playCount_ = 0;
    int clearCount_ = 0;
};

}  // namespace Engine
