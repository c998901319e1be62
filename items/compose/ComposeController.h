#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::Compose::Controller {

// Sends a compose of a recipe and shows what its reply gave; the compose view refreshes on its event. A
// singleton component of the start scene.
class ComposeController final : public Engine::Component {
    ZEL_COMPONENT(ComposeController)

public:
    using RefreshComposeViewHandler = Engine::Event<>;

    static thread_local ComposeController* instance;
    static ComposeController* Instance() { return instance; }

    RefreshComposeViewHandler refreshComposeViewDelegate;

    void DoComposeItem(uint32_t id, uint32_t count);
    bool LOBBY2CLIENT_SYNSOURCE_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<ComposeController>;
    static const std::vector<Route>& Routes();

    Observers::RouteTable m_routes;
    bool m_windows = false;
};

}  // namespace Zel::Compose::Controller
