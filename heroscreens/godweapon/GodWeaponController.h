#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::GodWeapon::Model {
class GodWeaponInfo;
}

namespace Zel::GodWeapon::Controller {

// The god weapons' server dialogue: the promotion request and reply, and the reminder refresh when new
// things arrive. A singleton component of the start scene; the screens follow its delegates.
class GodWeaponController final : public Engine::Component {
    ZEL_COMPONENT(GodWeaponController)

public:
    static thread_local GodWeaponController* instance;
    static GodWeaponController* Instance() { return instance; }

    // Checks the next level's base cost, then its item cost (lack tips for the first short one) and sends
    // the promotion; false when nothing was sent.
    bool SendPromoteWeaponRequest(const Model::GodWeaponInfo& info);

    bool LOBBY2CLIENT_HANDBOOK_STRENGTH_RET_Handler(Observers::INotification* n);
    bool GotNewItemsHandler(Observers::INotification* n);

    bool OnPromoting() const { return _onPromoting; }

    Engine::Event<uint32_t> refreshWeaponInfoDelegate;
    Engine::Event<> refreshReminderStatDelegate;
    Engine::Event<> refreshWeaponAllInfoDelegate;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<GodWeaponController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;
    bool _onPromoting = false;
    bool m_window = false;
};

}  // namespace Zel::GodWeapon::Controller
