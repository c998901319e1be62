/*
 * Implements the calls a behaviour makes on itself: switching on and off, coroutines, timed calls
 * and named messages. Coroutines and timed calls are kept by the Runtime, which receives this
 * component as their owner, while message handlers live in the component's own map. Timed calls
 * given without an action end in HandleMessage, so they reach the same handlers as messages do.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

// Only the base and the enabled flag are copied; the other members take their defaults, so a copy
// starts unattached, not awake, unregistered and without handlers.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    Invalidate();
    // A component that never got a slot has nothing to unregister, and the runtime may already be
    // gone.
    if (slot_ != kNoSlot)
        if (Runtime* rt = Runtime::TryCurrent())
            rt->UnregisterComponent(this);
}

void Component::enabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    if (value) {
        Runtime::NoteActivation();
        if (Runtime* rt = Runtime::TryCurrent())
            rt->NoteMayRun(this);
    }
    // Before waking, or under an inactive object, just the flag changes and no callback runs.
    if (!gameObject_ || !awake_ || destroyed_ || !gameObject_->activeInHierarchy())
        return;
    // onEnableCalled_ keeps the callbacks paired and is set before the call. If OnEnable itself
    // calls enabled(false), the nested call sees it as true and runs OnDisable at once.
    if (value && !onEnableCalled_) {
        onEnableCalled_ = true;
        OnEnable();
    } else if (!value && onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awake_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

TaskHandle Component::StartCoroutine(Task task, std::string name) {
    return Runtime::Current().StartTask(this, std::move(task), std::move(name));
}

void Component::StopCoroutine(const TaskHandle& handle) {
    if (handle)
        Runtime::Current().StopTask(handle.id());
}

void Component::StopCoroutine(std::string_view name) {
    Runtime::Current().StopTasks(this, name);
}

void Component::StopAllCoroutines() {
    Runtime::Current().StopAllTasks(this);
}

bool Component::IsCoroutineRunning(std::string_view name) const {
    return Runtime::Current().TaskRunning(this, name);
}

TaskHandle Component::RestartCoroutine(Task task, std::string name) {
    // The stop has to come first, because the name is moved away on the next line.
    StopCoroutine(std::string_view(name));
    return StartCoroutine(std::move(task), std::move(name));
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> action) {
    Runtime::Current().AddTimedCall(this, std::move(name), delaySeconds, 0, std::move(action));
}

void Component::Invoke(std::string name, float delaySeconds) {
    // The name is needed twice, as the call's label and inside the action. The handler is looked
    // up when the call falls due, so it may be registered after Invoke.
    std::string key = name;
    Invoke(std::move(name), delaySeconds, [this, key] {
        if (!HandleMessage(key, {}))
            Log::Warning("timed call \"" + key + "\" has no handler on " + std::string(ClassName()));
    });
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float rateSeconds,
                                std::function<void()> action) {
    if (rateSeconds <= 0) {
        // A rate of 0 is what marks a one-time call in AddTimedCall, so a zero or negative rate is
        // sent through Invoke.
        Log::Warning("repeating call \"" + name + "\" needs a positive rate; it runs once");
        Invoke(std::move(name), delaySeconds, std::move(action));
        return;
    }
    Runtime::Current().AddTimedCall(this, std::move(name), delaySeconds, rateSeconds, std::move(action));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float rateSeconds) {
    std::string key = name;
    InvokeRepeating(std::move(name), delaySeconds, rateSeconds, [this, key] { HandleMessage(key, {}); });
}

void Component::CancelInvoke(std::string_view name) {
    Runtime::Current().CancelTimedCalls(this, name, false);
}

void Component::CancelInvoke() {
    Runtime::Current().CancelTimedCalls(this, {}, true);
}

bool Component::IsInvoking(std::string_view name) const {
    return Runtime::Current().HasTimedCall(this, name, false);
}

bool Component::IsInvoking() const {
    return Runtime::Current().HasTimedCall(this, {}, true);
}

// Registering a name again replaces its earlier handler.
void Component::RegisterMessage(std::string name, std::function<void(const MessageArg&)> handler) {
    if (!messages_)
        messages_ = std::make_unique<MessageMap>();
    (*messages_)[std::move(name)] = std::move(handler);
}

bool Component::HandleMessage(std::string_view name, const MessageArg& arg) {
    if (!messages_)
        return false;
    auto it = messages_->find(std::string(name));
    // An empty function counts as no handler, so the caller gets false rather than an exception.
    if (it == messages_->end() || !it->second)
        return false;
    auto handler = it->second;  // the handler may re-register itself
    handler(arg);
    return true;
}

bool Component::HasMessage(std::string_view name) const {
    return messages_ && messages_->count(std::string(name)) != 0;
}

}  // namespace Engine
