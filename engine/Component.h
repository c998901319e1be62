#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/Message.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"

namespace Engine {

// Behaviour attached to a scene object. Lifecycle, in order: Awake when the object is (or first becomes)
// active in the hierarchy; OnEnable on every enable; Start once, before the first Update it gets; Update,
// LateUpdate and FixedUpdate while active and enabled; OnDisable; OnDestroy (only if it woke). Frame-stepped
// tasks stop when the object is deactivated or the component destroyed; timed calls stop only when it is
// destroyed.
//
// Every concrete component declares ZEL_COMPONENT(ClassName) at the top of its class: it names the class and
// lets Instantiate copy it. A copy keeps the fields (handles into the cloned tree follow the clone) but none
// of the lifecycle state, tasks, timed calls or message handlers: register those in Awake.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    virtual std::string_view ClassName() const = 0;
    virtual std::unique_ptr<Component> CloneComponent() const = 0;

    SceneObject* gameObject() const { return gameObject_; }
    bool enabled() const { return enabled_; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;
    bool awake() const { return awake_; }
    bool started() const { return started_; }

    template <class T>
    T* GetComponent() const {
        return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
    }

    // Frame-stepped tasks. The task runs at once until its first wait. Starting on an inactive object is
    // refused (logged) and returns an empty handle.
    TaskHandle StartCoroutine(Task task, std::string name = {});
    void StopCoroutine(const TaskHandle& handle);
    // Stops every running task started under this name.
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    bool IsCoroutineRunning(std::string_view name) const;
    // Stops the tasks of this name, then starts this one.
    TaskHandle RestartCoroutine(Task task, std::string name);

    // Timed calls by name, on scaled time. A delay of 0 means the next update. A name may be pending several
    // times; cancel removes all of them.
    void Invoke(std::string name, float delaySeconds, std::function<void()> action);
    // Calls the message handler registered under `name`.
    void Invoke(std::string name, float delaySeconds);
    void InvokeRepeating(std::string name, float delaySeconds, float rateSeconds,
                         std::function<void()> action);
    void InvokeRepeating(std::string name, float delaySeconds, float rateSeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Handlers that SendMessage and named timed calls reach.
    void RegisterMessage(std::string name, std::function<void(const MessageArg&)> handler);
    bool HandleMessage(std::string_view name, const MessageArg& arg);
    bool HasMessage(std::string_view name) const;

    // Which of Update, LateUpdate and FixedUpdate the class overrides: the frame loop visits only those.
    enum FrameWorkBit : uint8_t { kUpdates = 1, kLateUpdates = 2, kFixedUpdates = 4 };
    virtual uint8_t FrameWork() const { return kUpdates | kLateUpdates | kFixedUpdates; }
    template <class U, class L, class F>
    static constexpr uint8_t FrameWorkOf() {
        using None = void (Component::*)();
        return (std::is_same_v<U, None> ? 0 : kUpdates) | (std::is_same_v<L, None> ? 0 : kLateUpdates) |
               (std::is_same_v<F, None> ? 0 : kFixedUpdates);
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    SceneObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable did not yet
    bool destroyed_ = false;
    uint8_t frameWork_ = 0;
    // Indexes into the runtime's lists; narrow, since every component carries four.
    using Slot = uint32_t;
    static constexpr Slot kNoSlot = UINT32_MAX;
    Slot slot_ = kNoSlot;  // index in the runtime's component list
    // Index in the runtime's list of each frame phase (update, late update, fixed update) it has work in.
    Slot tickSlots_[3] = {kNoSlot, kNoSlot, kNoSlot};
    // Made with the first handler: most components have none.
    using MessageMap = std::unordered_map<std::string, std::function<void(const MessageArg&)>>;
    std::unique_ptr<MessageMap> messages_;

    friend class SceneObject;
    friend class Runtime;
};

// Claims a singleton slot in Awake; throws std::logic_error(text) when another instance holds it.
template <class T>
void ClaimSingleton(T*& slot, T* self, const char* text) {
    if (slot != nullptr && slot != self)
        throw std::logic_error(text);
    slot = self;
}

// Releases the slot in OnDestroy if this instance holds it.
template <class T>
void ReleaseSingleton(T*& slot, T* self) {
    if (slot == self)
        slot = nullptr;
}

}  // namespace Engine

#define ZEL_COMPONENT(Class)                                                                            \
public:                                                                                                 \
    static constexpr std::string_view kClassName = #Class;                                              \
    std::string_view ClassName() const override {                                                       \
        return kClassName;                                                                              \
    }                                                                                                   \
    std::unique_ptr<::Engine::Component> CloneComponent() const override {                              \
        return std::make_unique<Class>(*this);                                                          \
    }                                                                                                   \
    uint8_t FrameWork() const override {                                                                \
        return ::Engine::Component::FrameWorkOf<decltype(&Class::Update), decltype(&Class::LateUpdate), \
                                                decltype(&Class::FixedUpdate)>();                       \
    }
