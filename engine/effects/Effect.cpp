/*
 * Moves an effect along its time line. Advance adds the elapsed clock time, sends the events that
 * fell due and ends a one-way effect at its duration. Play and OnEnable both start through
 * Restart, which rewinds and raises run_, so a step under way can tell that a handler began a new
 * run.
 */
#include "engine/effects/Effect.h"

#include <cmath>
#include <exception>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/effects/EffectSystem.h"
#include "engine/effects/ParticleSystem.h"

namespace Engine {

namespace {
constexpr double MaxLoopsPerStep = 1000;
// Frame times are sums of steps; an event due at 0.5 s fires in the frame that reaches 0.5 s give or take
// this.
constexpr double TimeSlack = 1e-6;
}  // namespace

// The play state is left out, so a copy starts out not playing.
Effect::Effect(const Effect& other)
    : Component(other),
      path(other.path),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      ignoreTimeScale(other.ignoreTimeScale),
      events(other.events),
      onFinished(other.onFinished) {}

void Effect::Awake() {
    EffectSystem::Get().Add(this);
}

void Effect::OnEnable() {
    // The particle systems restart on their own enable.
    if (playOnAwake)
        Restart();
}

double Effect::Now() const {
    return ignoreTimeScale ? Time::unscaledTime() : Time::time();
}

void Effect::Restart() {
    playing_ = true;
    finished_ = false;
    time_ = 0;
    // Events fire strictly after the cursor; starting just below zero lets one at time 0 fire.
    cursor_ = -TimeSlack;
    lastNow_ = Now();
    clockUnscaled_ = ignoreTimeScale;
    ++run_;
}

void Effect::Play() {
    Restart();
    if (gameObject())
        for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (p->isActiveAndEnabled()) {
                p->Stop(false);
                p->Play(false);
            }
}

void Effect::Stop() {
    playing_ = false;
    if (gameObject())
        for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) p->Stop(false);
}

void Effect::Advance() {
    double now = Now();
    double elapsed =
        clockUnscaled_ == ignoreTimeScale ? now - lastNow_ : 0;  // a switched clock counts no gap
    clockUnscaled_ = ignoreTimeScale;
    lastNow_ = now;
    if (!playing_ || !isActiveAndEnabled() || elapsed < 0)
        return;
    RefBase self(this);
    uint64_t run = run_;
    double before = cursor_;
    time_ += elapsed;
    bool ends = !loop && time_ + TimeSlack >= duration;
    double end = ends ? static_cast<double>(duration) : time_;
    auto fire = [&](const TimedEvent& e) {
        try {
            if (!gameObject()->SendMessage(e.functionName, e.arg))
                Log::Warning("effect event \"" + e.functionName + "\" has no receiver on " +
                             gameObject()->name());
        } catch (const std::exception& ex) {
            Log::Error("effect event \"" + e.functionName + "\" failed: " + ex.what());
        }
        // A handler may destroy, restart or stop the effect. The object is checked first, as the
        // members are gone with it.
        return self.object() && run_ == run && playing_;
    };
    if (loop && duration > 0) {
        // With duration 2, a step from 1.9 to 4.6 walks rounds 0 to 2; an event at 0.5 falls at
        // 0.5, 2.5 and 4.5, and the last two fire.
        double first = std::floor(std::max(0.0, before) / duration),
               last = std::floor((end + TimeSlack) / duration);
        if (last - first > MaxLoopsPerStep)
            first = last - MaxLoopsPerStep;
        for (double k = first; k <= last; k += 1)
            for (const TimedEvent& e : events) {
                double at = k * duration + e.time;
                if (at > before && at <= end + TimeSlack && !fire(e))
                    return;
            }
    } else {
        for (const TimedEvent& e : events)
            if (e.time > before && e.time <= end + TimeSlack && !fire(e))
                return;
    }
    // Includes the slack, so an event fired slightly early is not sent again.
    cursor_ = end + TimeSlack;
    if (!ends)
        return;
    // The state is final before the handlers run, so one of them may call Play.
    time_ = duration;
    playing_ = false;
    finished_ = true;
    onFinished.Invoke();
}

}  // namespace Engine
