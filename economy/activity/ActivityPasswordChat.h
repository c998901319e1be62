#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Activity::View {

// The panel of the password page that lists every password with its number and state. Built once on the
// first init, from the hidden row "templeteOnePWD" under the child "container"; refreshed in place when the
// model's password states change.
class ActivityPasswordChat final : public Engine::Component {
    ZEL_COMPONENT(ActivityPasswordChat)

public:
    static constexpr float RowStep = 22;

    Engine::Ref<Engine::SceneObject> templeteOnePWD;
    Engine::Ref<Engine::SceneObject> container;

    void init();
    void updateState();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
};

}  // namespace Zel::Activity::View
