#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

// Base of the tween components: a factor that runs from 0 to 1 over `duration` seconds after `delay`,
// shaped by `method` and `animationCurve`, played forward or backward, once, looping or ping-ponging.
// Enabling the component plays it; a finished one-way tween disables itself and raises `onFinished` and the
// receiver's `callWhenFinished` message. Tweens are stepped by the TweenSystem after LateUpdate.
//
// Timing is exact on the frame clock: a tween started at time T (by PlayForward, or by the first frame after
// it was enabled) samples factor (t - T - delay) / duration at frame time t and finishes in the first frame
// at or after T + delay + duration. `ignoreTimeScale` (the toolkit's default) runs it on unscaled time.
//
// In a layout a tween takes "duration", "delay", "ignoreTimeScale", "style" (Once, Loop, PingPong), "method"
// (Linear, EaseIn, EaseOut, EaseInOut), "curve" ("time,value;time,value;..." joined by straight lines),
// "enabled", "tweenFactor", "onFinished" (handlers by name), "eventReceiver" (an object path) and
// "callWhenFinished", plus the keys of its kind ("from", "to", ...).
class UITweener : public Component, public UILayoutTarget {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Forward = 1 };

    UITweener() = default;
    UITweener(const UITweener& other);

    Method method = Method::Linear;
    Style style = Style::Once;
    AnimationCurve animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    bool ignoreTimeScale = true;
    float delay = 0;
    float duration = 1;
    // Raised when a one-way tween reaches its end (after the last sample).
    Event<> onFinished;
    // The object whose components get `callWhenFinished` by name when the tween finishes.
    Ref<SceneObject> eventReceiver;
    std::string callWhenFinished;

    // Replaces the finish callbacks with one callable; AddOnFinished appends one.
    void SetOnFinished(std::function<void()> fn);
    void AddOnFinished(std::function<void()> fn, const void* key = nullptr);

    float tweenFactor() const { return static_cast<float>(factor_); }
    void tweenFactor(float f);
    Direction direction() const { return dir_ < 0 ? Direction::Reverse : Direction::Forward; }
    bool isPlaying() const { return isActiveAndEnabled() && started_; }

    // Sets the direction and plays from the current factor (enables the component, restarts its delay).
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Turns the direction around and plays.
    void Toggle();
    // Back to the start of the current direction (factor 0 forward, 1 reverse), sampled at once; the next
    // play waits for the delay again.
    void ResetToBeginning();
    // Applies a factor now without changing the playing state.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Tweens created by Engine::Tween remove themselves when finished or stopped.
    bool oneShot() const { return oneShot_; }

    // Frame step, called by the TweenSystem (and at once by Play).
    void Advance();

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

protected:
    // The shaped factor (may leave 0..1 when the curve overshoots) to apply to the tweened property.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    // The layout keys of the tween's kind.
    virtual bool SetTweenProperty(std::string_view key, const UILayoutValue& value) = 0;

    void Awake() override;
    void OnDisable() override;

    // Gets or adds a T on the object and makes it a fresh one-way tween of `duration` seconds, enabled.
    template <class T>
    static T* BeginTween(SceneObject* object, float duration) {
        if (!object)
            return nullptr;
        T* t = object->GetComponent<T>();
        if (!t)
            t = object->AddComponent<T>();
        t->ResetForBegin(duration);
        return t;
    }
    // After the start and end values are set: plays from now, or jumps to the end when the duration is not
    // positive.
    void FinishBegin();

private:
    void ResetForBegin(float duration);
    void Finish();
    double Now() const;

    double factor_ = 0;
    int dir_ = 1;
    bool started_ = false;
    double startTime_ = 0;
    double lastNow_ = 0;
    bool oneShot_ = false;
    bool clockUnscaled_ = false;

    friend class Tween;
    friend class TweenSystem;
};

}  // namespace Engine
