#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::SevenDayRanking::Controller {

// The merged servers' contest dialogue: the contest notice and info reply, the reward claim; it opens the
// contest window for function 182. A singleton component.
class SevenDayRankingController final : public Engine::Component {
    ZEL_COMPONENT(SevenDayRankingController)

public:
    static thread_local SevenDayRankingController* instance;
    static SevenDayRankingController* Instance() { return instance; }
    static constexpr const char* VIEW_PATH = "ui/seven_day_ranking/seven_day_ranking_view";

    Engine::Event<> refreshDayInfoDelegate;
    Engine::Event<int32_t> refreshRewardsDelegate;

    void SendGetMergeServerCompareInfoRequest();
    void SendGetRewardRequest(uint32_t id, uint32_t index);

    bool LOBBY2CLIENT_MergeServerCompare_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetMergeServerCompareInfo_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetMergeServerCompareReward_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<SevenDayRankingController>;
    static const std::vector<Route>& Routes();
    // The handlers of 210734, 210736 and 210738 at the hub, from the start until the component goes.
    void RegisterProtocol();
    void UnregisterProtocol();
    Observers::RouteTable m_routes;
};

}  // namespace Zel::SevenDayRanking::Controller
