#include "engine/motion/UITweener.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/motion/TweenSystem.h"
#include "engine/ui/UILayoutValue.h"

namespace Engine {

namespace {
constexpr double Epsilon = 1e-6;

float Shape(UITweener::Method method, float v) {
    constexpr float HalfPi = Mathf::PI * 0.5f;
    switch (method) {
        case UITweener::Method::EaseIn:
            return 1.0f - std::cos(v * HalfPi);
        case UITweener::Method::EaseOut:
            return std::sin(v * HalfPi);
        case UITweener::Method::EaseInOut:
            return 0.5f - 0.5f * std::cos(v * Mathf::PI);
        case UITweener::Method::Linear:
            break;
    }
    return v;
}
}  // namespace

UITweener::UITweener(const UITweener& other)
    : Component(other),
      method(other.method),
      style(other.style),
      animationCurve(other.animationCurve),
      ignoreTimeScale(other.ignoreTimeScale),
      delay(other.delay),
      duration(other.duration),
      onFinished(other.onFinished),
      eventReceiver(other.eventReceiver),
      callWhenFinished(other.callWhenFinished),
      factor_(other.factor_),
      dir_(other.dir_),
      oneShot_(other.oneShot_) {}  // a copy starts its own clock when it first plays

void UITweener::Awake() {
    TweenSystem::Get().Add(this);
}

void UITweener::OnDisable() {
    started_ = false;
}

void UITweener::SetOnFinished(std::function<void()> fn) {
    onFinished.Clear();
    if (fn)
        onFinished.Add(nullptr, std::move(fn));
}

void UITweener::AddOnFinished(std::function<void()> fn, const void* key) {
    if (fn)
        onFinished.Add(key, std::move(fn));
}

void UITweener::tweenFactor(float f) {
    factor_ = std::clamp(static_cast<double>(f), 0.0, 1.0);
}

double UITweener::Now() const {
    return ignoreTimeScale ? Time::unscaledTime() : Time::time();
}

void UITweener::Play(bool forward) {
    dir_ = forward ? 1 : -1;
    if (!enabled()) {
        started_ = false;
        enabled(true);
    }
    Advance();
}

void UITweener::Toggle() {
    // From the start it plays forward; anywhere else it turns around.
    Play(factor_ > 0 ? dir_ < 0 : true);
}

void UITweener::ResetToBeginning() {
    started_ = false;
    factor_ = dir_ < 0 ? 1.0 : 0.0;
    Sample(static_cast<float>(factor_), false);
}

void UITweener::Sample(float factor, bool isFinished) {
    float v = Shape(method, Mathf::Clamp01(factor));
    OnUpdate(animationCurve.Evaluate(v), isFinished);
}

void UITweener::ResetForBegin(float d) {
    started_ = false;
    duration = d;
    factor_ = 0;
    dir_ = 1;
    style = Style::Once;
    method = Method::Linear;
    animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    delay = 0;
    eventReceiver = nullptr;
    callWhenFinished.clear();
    onFinished.Clear();
}

void UITweener::FinishBegin() {
    if (duration <= 0) {
        factor_ = 1;
        Sample(1, true);
        enabled(false);
        return;
    }
    // Playing at once puts the start at the moment of the call, as PlayForward does.
    Play(true);
}

void UITweener::Advance() {
    if (!isActiveAndEnabled())
        return;
    double now = Now();
    // Switching between scaled and real time restarts the clock from the current factor.
    if (started_ && clockUnscaled_ != ignoreTimeScale)
        started_ = false;
    if (!started_) {
        clockUnscaled_ = ignoreTimeScale;
        started_ = true;
        startTime_ = now + std::max(0.0f, delay);
        lastNow_ = now;
    }
    if (now + 1e-9 < startTime_) {
        lastNow_ = now;
        return;
    }
    double elapsed = std::max(0.0, now - std::max(lastNow_, startTime_));
    lastNow_ = now;

    bool finished = false;
    if (duration <= 0) {
        factor_ = dir_ > 0 ? 1.0 : 0.0;
        finished = true;
    } else {
        factor_ += elapsed / duration * dir_;
        switch (style) {
            case Style::Loop:
                if (factor_ >= 1.0 || factor_ < 0.0)
                    factor_ -= std::floor(factor_);
                break;
            case Style::PingPong:
                if (factor_ > 1.0) {
                    double excess = factor_ - 1.0;
                    double n = std::floor(excess), frac = excess - n;
                    bool flips = std::fmod(n, 2.0) == 0.0;
                    factor_ = flips ? 1.0 - frac : frac;
                    if (flips)
                        dir_ = -dir_;
                } else if (factor_ < 0.0) {
                    double excess = -factor_;
                    double n = std::floor(excess), frac = excess - n;
                    bool flips = std::fmod(n, 2.0) == 0.0;
                    factor_ = flips ? frac : 1.0 - frac;
                    if (flips)
                        dir_ = -dir_;
                }
                break;
            case Style::Once:
                finished = elapsed > 0 && (dir_ > 0 ? factor_ >= 1.0 - Epsilon : factor_ <= Epsilon);
                break;
        }
    }
    if (!finished) {
        Sample(static_cast<float>(factor_), false);
        return;
    }
    factor_ = dir_ > 0 ? 1.0 : 0.0;
    Sample(static_cast<float>(factor_), true);
    Finish();
}

void UITweener::Finish() {
    enabled(false);
    RefBase self(this);
    onFinished.Invoke();
    if (!self.object())
        return;
    if (!callWhenFinished.empty())
        if (SceneObject* receiver = eventReceiver.get())
            receiver->SendMessage(callWhenFinished);
    if (!self.object())
        return;
    if (oneShot_ && !enabled())
        Runtime::Current().QueueDestroyComponent(this);
}

bool UITweener::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "duration") {
        if (auto f = v.Float())
            return duration = std::max(0.0f, *f), true;
    } else if (key == "delay") {
        if (auto f = v.Float())
            return delay = std::max(0.0f, *f), true;
    } else if (key == "ignoreTimeScale") {
        if (auto b = v.Bool())
            return ignoreTimeScale = *b, true;
    } else if (key == "style") {
        int i = v.Choice({"Once", "Loop", "PingPong"});
        if (i >= 0)
            return style = static_cast<Style>(i), true;
    } else if (key == "method") {
        int i = v.Choice({"Linear", "EaseIn", "EaseOut", "EaseInOut"});
        if (i >= 0)
            return method = static_cast<Method>(i), true;
    } else if (key == "curve") {
        std::vector<Keyframe> keys;
        std::string_view text = v.text();
        while (!text.empty()) {
            size_t semi = text.find(';');
            std::string part(text.substr(0, semi));
            text = semi == std::string_view::npos ? std::string_view() : text.substr(semi + 1);
            float t = 0, value = 0;
            char extra = 0;
            if (std::sscanf(part.c_str(), " %f , %f %c", &t, &value, &extra) != 2 || !std::isfinite(t) ||
                !std::isfinite(value))
                return false;
            keys.push_back({t, value, 0, 0});
        }
        if (keys.empty())
            return false;
        AnimationCurve curve(std::move(keys));
        std::vector<Keyframe> k = curve.keys();
        for (size_t i = 0; i + 1 < k.size(); ++i) {
            float dt = k[i + 1].time - k[i].time;
            float slope = dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0;
            k[i].outTangent = slope;
            k[i + 1].inTangent = slope;
        }
        animationCurve = AnimationCurve(std::move(k));
        return true;
    } else if (key == "enabled") {
        if (auto b = v.Bool())
            return enabled(*b), true;
    } else if (key == "tweenFactor") {
        if (auto f = v.Float())
            return tweenFactor(*f), true;
    } else if (key == "onFinished") {
        return v.BindTo(onFinished);
    } else if (key == "eventReceiver") {
        if (SceneObject* o = v.Object())
            return eventReceiver = o, true;
    } else if (key == "callWhenFinished") {
        return callWhenFinished = std::string(v.text()), true;
    } else {
        return SetTweenProperty(key, v);
    }
    return false;
}

}  // namespace Engine
