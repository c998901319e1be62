#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {

// The root of an effect asset: it plays for the descriptor's `duration` (or until stopped when it loops),
// sends its timed events by name to the components of its object ("OnFxMiddleAction", "OnFxEnd"), and is
// finished when the duration has run out. Re-enabling the object plays it from the start. Stepped in the
// motion phase; `ignoreTimeScale` runs it on unscaled time.
class Effect final : public Component {
    ZEL_COMPONENT(Effect)

public:
    struct TimedEvent {
        float time = 0;
        std::string functionName;
        MessageArg arg;
    };

    Effect() = default;
    Effect(const Effect& other);

    std::string path;  // the asset it was built from
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool ignoreTimeScale = false;
    std::vector<TimedEvent> events;  // ordered by time
    // Raised once per run when a one-way effect reaches its end, after its events.
    Event<> onFinished;

    // Starts from the beginning, with the particle systems under it.
    void Play();
    // Stops it and the particle systems under it; it is not finished.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool finished() const { return finished_; }
    double time() const { return time_; }

    // Frame step, called by the EffectSystem.
    void Advance();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    double Now() const;
    void Restart();

    bool playing_ = false;
    bool finished_ = false;
    double time_ = 0;
    double cursor_ = 0;
    double lastNow_ = 0;
    bool clockUnscaled_ = false;
    uint64_t run_ = 0;
};

}  // namespace Engine
