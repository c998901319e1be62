#pragma once

#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class ResolveItem;
}

namespace Zel::Recycle::Controller {

// Sends the recycle look (what would recycling give) and resolve (recycle now) requests and hands their
// replies to the recycle model. A singleton component of the start scene.
class RecycleController final : public Engine::Component {
    ZEL_COMPONENT(RecycleController)

public:
    static thread_local RecycleController* instance;
    static RecycleController* Instance() { return instance; }

    void DoPreview(const std::vector<Protocol::ResolveItem>& items);
    void DoRecycle(const std::vector<Protocol::ResolveItem>& items);

    bool LOBBY2CLIENT_RESOLVELOOK_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_RESOLVERET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<RecycleController>;
    static const std::vector<Route>& Routes();

    Observers::RouteTable m_routes;
    bool m_windows = false;
};

}  // namespace Zel::Recycle::Controller
