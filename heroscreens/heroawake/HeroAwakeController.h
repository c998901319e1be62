#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::HeroAwake::Controller {

// Hero unlocking's server dialogue: the unlock request by row id and its reply. A singleton component of
// the start scene.
class HeroAwakeController final : public Engine::Component {
    ZEL_COMPONENT(HeroAwakeController)

public:
    static thread_local HeroAwakeController* instance;
    static HeroAwakeController* Instance() { return instance; }

    // The server decides; the client sends the row id as it is.
    void DoHeroAwake(uint32_t templateId);
    bool LOBBY2CLIENT_HERO_AWAKE_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<HeroAwakeController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;
    bool m_window = false;
};

}  // namespace Zel::HeroAwake::Controller
