#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_CharInfo;
}

namespace Zel::PK {

// The friend duel: asks the server for both sides of a practice battle against another player and fights it
// as a battle of sub-type PK; no outcome is reported. The reply's handler is registered only while a duel
// request waits for its answer. A singleton component of the start scene.
class PKController final : public Engine::Component {
    ZEL_COMPONENT(PKController)

public:
    static thread_local PKController* instance;
    static PKController* Instance() { return instance; }

    // Challenges player charId; ignored while a challenge waits for its reply.
    void Kill(uint64_t charId);
    bool IsKilling() const { return _isKilling; }

    bool LOBBY2CLIENT_GetPKBattlePlayer_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<PKController>;
    static const std::vector<Route>& Routes();
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    void StopWaiting();

    Observers::RouteTable m_routes;
    bool _isKilling = false;
    bool m_hooked = false;
};

}  // namespace Zel::PK
