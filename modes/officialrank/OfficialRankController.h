#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_CharInfo;
}

namespace Zel::OfficialRank::Controller {

// The official rank's server dialogue: the rank of the login bundle, the promotion request and its reply,
// and the red dot of the function. A singleton component of the start scene.
class OfficialRankController final : public Engine::Component {
    ZEL_COMPONENT(OfficialRankController)

public:
    static thread_local OfficialRankController* instance;
    static OfficialRankController* Instance() { return instance; }

    static constexpr uint32_t WordTopOfLadder = 14690002;
    static constexpr const char* GuideName = "FUNCTION_OPEN_OFFICIAL_RANK";

    // Raised after the current rank was set.
    Engine::Event<> delegateUpdatedOfficialRank;
    // Raised when a promotion attempt ended: refused here or answered by the server.
    Engine::Event<> resetButtonDelegate;

    // Sets the rank, recomputes every hero's attributes and announces it.
    void SetOfficialRank(uint32_t rank);
    // True when the request was sent; a refusal shows why and releases the screen.
    bool SendUpdateRankRequest();
    // The function is open, a next rank exists and its cost is covered.
    static bool RefreshOfficialRankReminder();
    static void OpenOfficialRankView();

    bool LOBBY2CLIENT_UpPosition_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<OfficialRankController>;
    static const std::vector<Route>& Routes();
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    void OnResourcesChanged();

    Observers::RouteTable m_routes;
    bool m_hooked = false;
};

}  // namespace Zel::OfficialRank::Controller
