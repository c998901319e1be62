#pragma once

#include <any>
#include <functional>

#include "engine/Component.h"

namespace Engine {
class SceneObject;
}

namespace Zel::UI {

// A countdown on a host object that calls an action with its argument after the delay, `repeatCount` times
// (each after another delay), and then removes itself. An action is known by the key the caller gives it
// (the receiver, for instance): a countdown of the same key already on the host is restarted with the new
// delay, action, argument and count instead of adding a second, and a delay of 0 or less cancels it.
class DelayDoSomething final : public Engine::Component {
    ZEL_COMPONENT(DelayDoSomething)

public:
    using Action = std::function<void(const std::any&)>;

    // The countdown, or null when there is no host, the delay cancelled it or no action is given.
    static DelayDoSomething* Begin(float delay, Engine::SceneObject* host, const void* key, Action action,
                                   std::any arg = {}, bool ignoreTimeScale = false, int repeatCount = 1);
    // The countdown of that key on the host, or null.
    static DelayDoSomething* Find(Engine::SceneObject* host, const void* key);

    float remaining() const { return m_remaining; }
    int repeatsLeft() const { return m_repeats; }

protected:
    void Update() override;

private:
    void Finish();

    const void* m_key = nullptr;
    Action m_action;
    std::any m_arg;
    bool m_ignoreTimeScale = false;
    float m_delay = 0;
    float m_remaining = 0;
    int m_repeats = 1;
    bool m_done = false;
};

}  // namespace Zel::UI
