/*
 * Keeps keyed countdowns as components on a host. Begin creates, restarts or cancels one, Update
 * runs it down and calls the action, and Finish retires it. `m_done` marks a retired countdown so
 * that Find and Update pass over it.
 */
#include "ui/effect/DelayDoSomething.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Zel::UI {

DelayDoSomething* DelayDoSomething::Find(Engine::SceneObject* host, const void* key) {
    if (!host)
        return nullptr;
    for (DelayDoSomething* d : host->GetComponents<DelayDoSomething>())
        if (d->m_key == key && !d->m_done)
            return d;
    return nullptr;
}

DelayDoSomething* DelayDoSomething::Begin(float delay, Engine::SceneObject* host, const void* key,
                                          Action action, std::any arg, bool ignoreTimeScale,
                                          int repeatCount) {
    if (!host)
        return nullptr;
    DelayDoSomething* self = Find(host, key);
    if (!(delay > 0) || !action) {
        if (self)
            self->Finish();
        return nullptr;
    }
    if (!self) {
        self = host->AddComponent<DelayDoSomething>();
        self->m_key = key;
    }
    self->m_action = std::move(action);
    self->m_arg = std::move(arg);
    self->m_ignoreTimeScale = ignoreTimeScale;
    self->m_delay = delay;
    self->m_remaining = delay;
    // A count of 0 or less still runs the action once.
    self->m_repeats = repeatCount > 0 ? repeatCount : 1;
    return self;
}

void DelayDoSomething::Finish() {
    m_done = true;
    m_action = nullptr;
    Engine::SceneObject::Destroy(this);
}

void DelayDoSomething::Update() {
    if (m_done)
        return;
    m_remaining -= m_ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (m_remaining > 0)
        return;
    --m_repeats;
    // Adding the delay carries the overshoot over: with a delay of 1 and -0.2 left, the next round
    // starts at 0.8.
    m_remaining += m_delay;
    // The action may restart or cancel this countdown, or destroy the host.
    Action action = m_action;
    std::any arg = m_arg;
    const bool last = m_repeats <= 0;
    // Retiring before the call lets an action that begins the same key again get a fresh
    // countdown. No member is touched after the call.
    if (last)
        Finish();
    if (action)
        action(arg);
}

}  // namespace Zel::UI
