#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_CharBaseInfoUpdate;
}

namespace Zel::GodList::Controller {

// The server's god lists' server dialogue: the state (which opens the god-list screen, or only lights the
// main screen's dot on the silent fetch), the last ranking, and the task and rank reward claims. It also
// joins the god lists to the features below them: function window 208, the leaderboard's god-list kinds,
// the main screen's and the campaign's progress estimates and the base-info update. A singleton component.
class CompareController final : public Engine::Component {
    ZEL_COMPONENT(CompareController)

public:
    static thread_local CompareController* instance;
    static CompareController* Instance() { return instance; }

    void SendMsg_GodRank_Req();
    void SendMsg_GetLastGodRank_Req(uint32_t compareId);
    void SendMsg_GetGodRankTaskReward_Req(uint32_t taskId);
    void SendMsg_GetGodRankReward_Req(uint32_t compareId);

    bool LOBBY2CLIENT_GET_LAST_GOD_RANK_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GET_GOD_RANK_REWARD_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GOD_RANK_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GET_GOD_RANK_TASK_REWARD_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<CompareController>;
    static const std::vector<Route>& Routes();
    void baseInfoModelsHandler(const Protocol::LOBBY2CLIENT_CharBaseInfoUpdate& msg, uint32_t oldExp,
                               uint32_t oldLevel);
    void InstallLinks();
    void RemoveLinks();

    Observers::RouteTable m_routes;
    bool m_linked = false;
};

}  // namespace Zel::GodList::Controller
