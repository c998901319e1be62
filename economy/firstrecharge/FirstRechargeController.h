#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::FirstRecharge::Controller {

// The continued first recharge's server dialogue: the steps notice and the camp choice of a step, whose
// reply opens the recharge window. A singleton component of the start scene.
class FirstRechargeController final : public Engine::Component {
    ZEL_COMPONENT(FirstRechargeController)

public:
    static thread_local FirstRechargeController* instance;
    static FirstRechargeController* Instance() { return instance; }

    // The camp position 0..3 of the current step.
    bool RequestChoose(uint32_t index);
    // The Recharge function window: the first-recharge offers that apply, the recharge shop when none does.
    static void OpenRechargeOffersFirst();

    bool LOBBY2CLIENT_CONTINUE_CHARGE_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_CONTINUE_CHARGE_CHOOSE_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<FirstRechargeController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;
};

}  // namespace Zel::FirstRecharge::Controller
