#pragma once

#include <cstdint>
#include <vector>

#include "economy/welfare/EsignInDoType.h"
#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_NewDayUpdate_Ntf;
}

namespace Zel::Welfare::Controller {

// The monthly sign-in's server dialogue: the month's state, the sign-in and VIP double results, and the
// day change's sign-in reset. A singleton component of the start scene.
class SignInController final : public Engine::Component {
    ZEL_COMPONENT(SignInController)

public:
    static thread_local SignInController* instance;
    static SignInController* Instance() { return instance; }

    void DoSignIn(Model::EsignInDoType type);
    // Makes up a day once today is signed, else signs today.
    void DoSignIn();
    // Claims the VIP double of sign-in `day` (from 1).
    void GetPrevVipReward(uint32_t day);

    bool LOBBY2CLIENT_SignInInfo_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SignIn_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetVipSignInReward_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<SignInController>;
    static const std::vector<Route>& Routes();
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg);

    Observers::RouteTable m_routes;
    bool m_hooked = false;
};

}  // namespace Zel::Welfare::Controller
