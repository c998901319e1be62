/*
 * Plays the states of an animator controller against a clock and sends their timed events to the
 * game object. Parameter setters, Play and CrossFade lead to EnterState, which switches at once.
 * Advance turns elapsed clock time into animator seconds; Run applies them to the state, fires the
 * events passed and follows finished states to their successors. Event handlers may switch the
 * state or destroy the animator in the middle of a step, so each entry raises serial_, and Run and
 * FireEvents stop once it has changed.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/AnimatorSystem.h"

namespace Engine {

namespace {
const std::string kNoState;
// Limits the states one step may pass through; states of zero length that name each other as next
// use up no time and would otherwise loop forever.
constexpr int MaxChainedStates = 32;
constexpr double MaxLoopsPerStep = 1000;
// Frame times are sums of steps; an event due at 0.5 s fires in the frame that reaches 0.5 s give or take
// this.
constexpr double TimeSlack = 1e-6;
}  // namespace

void Animator::Awake() {
    AnimatorSystem::Get().Add(this);
}

void Animator::OnEnable() {
    // Enabling starts over: parameter values and state from before are dropped.
    ResetToDefaults();
}

double Animator::Now() const {
    return updateMode == UpdateMode::UnscaledTime ? Time::unscaledTime() : Time::time();
}

void Animator::runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ResetToDefaults();
}

void Animator::ResetToDefaults() {
    values_.clear();
    // Cleared before the lookups, so a missing controller or default state leaves the animator
    // without a current state.
    state_ = -1;
    if (!controller_)
        return;
    for (const AnimatorParameterDef& p : controller_->parameters)
        values_.push_back(p.type == AnimatorParameterType::Trigger ? 0 : p.defaultValue);
    EnterState(controller_->FindState(controller_->defaultState), 0);
}

void Animator::EnterState(int index, float normalizedTime) {
    if (!controller_ || index < 0)
        return;
    state_ = index;
    // Counts entries rather than states, so restarting the state already playing is noticed by a
    // running step too.
    ++serial_;
    const AnimatorStateDef& s = controller_->states[static_cast<size_t>(index)];
    // Turns the fraction into seconds: 0.25 of a 2 s state starts at 0.5 s. Negative fractions
    // start at 0.
    stateTime_ = std::max(0.0f, normalizedTime) * s.length;
    // Events at the entry time itself fire too.
    eventCursor_ = stateTime_ - TimeSlack;
    enteredAt_ = Now();
    clockUnscaled_ = updateMode == UpdateMode::UnscaledTime;
    if (!clockStarted_)
        lastNow_ = enteredAt_;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!controller_ || !isActiveAndEnabled())
        return;
    int index = controller_->FindState(stateName);
    if (index < 0) {
        Log::Warning("Animator on " + gameObject()->name() + ": state \"" + std::string(stateName) +
                     "\" could not be found");
        return;
    }
    EnterState(index, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float transitionDuration, float normalizedTime) {
    if (!controller_ || !isActiveAndEnabled())
        return;
    // The duration is only recorded; the change of state itself happens at once through Play.
    lastFade_ = transitionDuration;
    Play(stateName, normalizedTime);
}

const std::string& Animator::currentStateName() const {
    if (!controller_ || state_ < 0)
        return kNoState;
    return controller_->states[static_cast<size_t>(state_)].name;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0)
        return info;
    const AnimatorStateDef& s = controller_->states[static_cast<size_t>(state_)];
    info.name = s.name;
    info.length = s.length;
    info.loop = s.loop;
    info.speed = s.speed;
    // The whole part counts completed loops: 5 s into a looping 2 s state reads 2.5. A state
    // without length reads 1 and avoids the division.
    info.normalizedTime = s.length > 0 ? static_cast<float>(stateTime_ / s.length) : 1.0f;
    return info;
}

bool Animator::IsCurrentStateFinished() const {
    if (!controller_ || state_ < 0)
        return false;
    const AnimatorStateDef& s = controller_->states[static_cast<size_t>(state_)];
    return !s.loop && stateTime_ + TimeSlack >= s.length;
}

// Finds a parameter by name and checks its type, returning -1 after a warning when either fails;
// without a controller it returns -1 silently. Callers must test the result before indexing.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* call) const {
    if (!controller_)
        return -1;
    int i = controller_->FindParameter(name);
    if (i < 0) {
        Log::Warning(std::string(call) + ": animator parameter \"" + std::string(name) + "\" does not exist");
        return -1;
    }
    if (controller_->parameters[static_cast<size_t>(i)].type != type) {
        Log::Warning(std::string(call) + ": animator parameter \"" + std::string(name) +
                     "\" is of another type");
        return -1;
    }
    return i;
}

void Animator::SetValue(int index, int value) {
    // Values match the controller's parameters by index. If the counts differ, everything is
    // rebuilt from the defaults before the index is used.
    if (values_.size() != controller_->parameters.size())
        ResetToDefaults();
    const AnimatorParameterDef& p = controller_->parameters[static_cast<size_t>(index)];
    bool changed = values_[static_cast<size_t>(index)] != value;
    values_[static_cast<size_t>(index)] = value;
    const std::string* target = p.StateFor(value);
    // The value is already stored at this point, so setting a parameter on an inactive animator
    // keeps the value but enters no state.
    if (!target || !isActiveAndEnabled())
        return;
    // A trigger is used up by the state it leads to; an int or bool restarts its state only when it changes
    // or the animator has since left that state.
    if (p.type == AnimatorParameterType::Trigger) {
        values_[static_cast<size_t>(index)] = 0;
        Play(*target);
    } else if (changed || currentStateName() != *target) {
        Play(*target);
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    int i = Parameter(name, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0)
        SetValue(i, value);
}

int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    // Getters are const and cannot rebuild the values, so an index outside them reads as 0.
    return i >= 0 && static_cast<size_t>(i) < values_.size() ? values_[static_cast<size_t>(i)] : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = Parameter(name, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0)
        SetValue(i, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && static_cast<size_t>(i) < values_.size() && values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetTrigger(std::string_view name) {
    int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0)
        SetValue(i, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0 && static_cast<size_t>(i) < values_.size())
        values_[static_cast<size_t>(i)] = 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

void Animator::Advance() {
    double now = Now();
    bool unscaled = updateMode == UpdateMode::UnscaledTime;
    if (clockUnscaled_ != unscaled) {
        // The other clock: carry on from here without counting the gap between the two.
        lastNow_ = now;
        enteredAt_ = now;
    }
    clockUnscaled_ = unscaled;
    // Counts from the later of the last step and the state's entry. With a last step at 2.0, an
    // entry at 2.5 and now at 3.0, the new state advances by 0.5 s, not 1.
    double since = clockStarted_ ? std::max(lastNow_, enteredAt_) : enteredAt_;
    clockStarted_ = true;
    // Updated before the early return, so time that passes in calls made while inactive is not
    // made up later.
    lastNow_ = now;
    if (!controller_ || state_ < 0 || !isActiveAndEnabled())
        return;
    double elapsed = std::max(0.0, now - since);
    Run(elapsed * std::max(0.0f, speed));
}

// Needs a controller and a valid current state, which Advance has checked. Each round handles one
// state and passes the remaining time to the next.
void Animator::Run(double animatorSeconds) {
    RefBase self(this);
    for (int chain = 0; chain < MaxChainedStates; ++chain) {
        const AnimatorStateDef& s = controller_->states[static_cast<size_t>(state_)];
        uint64_t serial = serial_;
        double before = stateTime_;
        double advance = animatorSeconds * s.speed;
        double after = before + advance;
        bool ends = !s.loop && after + TimeSlack >= s.length;
        // A finishing state stops at its length, so events are not looked for beyond it; max keeps
        // the end from falling behind a start that is already past the length.
        double end = ends ? std::max(before, static_cast<double>(s.length)) : after;
        // Without a successor the time runs on past the length, and normalizedTime can exceed 1.
        stateTime_ = ends && s.next.empty() ? after : end;
        if (!FireEvents(s, eventCursor_, end, serial))
            return;  // a handler changed the state or destroyed us
        if (!self.object())
            return;
        // FireEvents accepts events up to TimeSlack past the end, so the cursor moves just as far;
        // otherwise an event on the boundary would fire twice.
        eventCursor_ = end + TimeSlack;
        if (!ends || s.next.empty())
            return;
        // Go on to the next state with the time left over.
        double used = s.speed > 0 ? (end - before) / s.speed : animatorSeconds;
        // At speed 1, a 0.5 s state standing at 0.4 uses 0.1 of a 0.3 s step and leaves 0.2 for
        // its successor.
        animatorSeconds = std::max(0.0, animatorSeconds - used);
        int next = controller_->FindState(s.next);
        EnterState(next, 0);
    }
}

// Fires the events after from and up to to, in the order they are listed. Returns false when the
// caller must stop because a handler changed the situation.
bool Animator::FireEvents(const AnimatorStateDef& s, double from, double to, uint64_t serial) {
    if (s.events.empty() || to <= from)
        return true;
    RefBase self(this);
    double length = s.length;
    auto fire = [&](const AnimationEventInfo& e) {
        SceneObject* o = gameObject();
        bool handled = false;
        try {
            handled = o->SendMessage(e.functionName, e.arg);
        } catch (const std::exception& ex) {
            // A receiver that throws does exist, so it must not also be reported as missing.
            handled = true;
            Log::Error("animation event \"" + e.functionName + "\" failed: " + ex.what());
        }
        // The set accepts each pair of state and function once, which limits the warning to one
        // per pair.
        if (!handled && missingReceivers_.emplace(s.name, e.functionName).second)
            Log::Warning("animation event \"" + e.functionName + "\" of state \"" + s.name +
                         "\" has no receiver on " + o->name());
        // The object is tested first because the members read after it are gone once a handler has
        // destroyed the animator.
        return self.object() && serial_ == serial && isActiveAndEnabled();
    };
    // Zero-length loops are treated as single runs, since the cycle numbers below divide by
    // length.
    if (!s.loop || length <= 0) {
        for (const AnimationEventInfo& e : s.events)
            if (e.time > from && e.time <= to + TimeSlack && !fire(e))
                return false;
        return true;
    }
    double firstCycle = std::floor(std::max(0.0, from) / length);
    double lastCycle = std::floor((to + TimeSlack) / length);
    // After a huge step only the latest loops are replayed, which bounds the work done in one
    // call.
    if (lastCycle - firstCycle > MaxLoopsPerStep)
        firstCycle = lastCycle - MaxLoopsPerStep;
    for (double k = firstCycle; k <= lastCycle; k += 1) {
        for (const AnimationEventInfo& e : s.events) {
            // Puts the event on the running time line: with length 2, an event at 0.1 falls at
            // 0.1, 2.1 and 4.1, so a step from 1.9 to 4.1 fires it twice.
            double at = k * length + e.time;
            if (at > from && at <= to + TimeSlack && !fire(e))
                return false;
        }
    }
    return true;
}

}  // namespace Engine
