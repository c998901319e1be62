#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimatorController.h"

namespace Engine {

struct AnimatorStateInfo {
    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    // Seconds in the state over the clip's length: goes past 1 as a looping clip repeats or a one-way clip
    // holds.
    float normalizedTime = 0;

    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

// Plays the states of its controller on layer 0: play by name, cross-fade, parameters that lead to states,
// speed (0 pauses) and scaled or unscaled time. As a clip passes an event's time, the named handler is sent
// to the components of this object. Without a controller every call does nothing. Enabling (or re-activating)
// the animator restarts it in the default state with default parameters. Stepped by the AnimatorSystem after
// Update, before LateUpdate.
//
// Timing is exact on the frame clock: a state entered at time T stands at (t - T) * speed * state speed
// seconds at frame time t (speed changes apply from the frame they are made in).
class Animator final : public Component {
    ZEL_COMPONENT(Animator)

public:
    enum class UpdateMode { Normal, UnscaledTime };

    // Negative speeds count as 0.
    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    // Enters a state at a normalised time (its events from there on fire). An unknown state is logged and
    // changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0);
    // No blending is modelled: the state is entered at once; the requested fade length is kept for tests.
    void CrossFade(std::string_view stateName, float transitionDuration, float normalizedTime = 0);
    float lastCrossFadeDuration() const { return lastFade_; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // "" without a controller.
    const std::string& currentStateName() const;
    // True once a one-way state reached its end (looping states never end).
    bool IsCurrentStateFinished() const;

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Frame step, called by the AnimatorSystem.
    void Advance();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void EnterState(int index, float normalizedTime);
    void ResetToDefaults();
    void Run(double animatorSeconds);
    bool FireEvents(const AnimatorStateDef& s, double from, double to, uint64_t serial);
    int Parameter(std::string_view name, AnimatorParameterType type, const char* call) const;
    void SetValue(int index, int value);
    double Now() const;

    std::shared_ptr<const AnimatorController> controller_;
    int state_ = -1;
    double stateTime_ = 0;    // seconds into the state
    double eventCursor_ = 0;  // events up to here have fired
    double enteredAt_ = 0;    // clock time the state was entered
    double lastNow_ = 0;
    bool clockStarted_ = false;
    bool clockUnscaled_ = false;
    uint64_t serial_ =
        0;  // bumped on every state change, so a handler that changes state stops the old events
    float lastFade_ = 0;
    std::vector<int> values_;
    // State and event names whose missing receiver was already logged: a looping state would say it again
    // on every cycle.
    std::set<std::pair<std::string, std::string>> missingReceivers_;
};

}  // namespace Engine
