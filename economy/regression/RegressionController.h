#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::Regression::Controller {

// The returning-player event's server dialogue: the event notice, task updates and the claim of a task's
// reward. A singleton component of the game scene; it also opens the event's window by function.
class RegressionController final : public Engine::Component {
    ZEL_COMPONENT(RegressionController)

public:
    static thread_local RegressionController* instance;
    static RegressionController* Instance() { return instance; }

    // `choose` is the picked reward's index, 0 when the task gives all its rewards.
    void DoGetRetrunTaskReward(uint32_t id, uint32_t choose);

    bool LOBBY2CLIENT_RETURNSYSTEM_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GETRETURNTASKREWARD_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_UPDATERETURNTASK_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<RegressionController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;
};

}  // namespace Zel::Regression::Controller
