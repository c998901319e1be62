#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::ServerGuildGodList::Controller {

// The cross-server guild god lists' server dialogue: my god-list state, which leads to the god-list screen,
// the last competition's guild ranking (which the auction's access check waits for too), the task and rank
// reward claims, the players' rankings and the running guild ranking. A singleton component.
class ServerCompareController final : public Engine::Component {
    ZEL_COMPONENT(ServerCompareController)

public:
    static thread_local ServerCompareController* instance;
    static ServerCompareController* Instance() { return instance; }

    static constexpr const char* GodsListViewPath = "ui/server_guild_gods_list/server_guild_gods_list_view";
    static constexpr const char* RankViewPath = "ui/server_guild_gods_list/server_guild_gods_list_rank_view";
    static constexpr const char* RewardViewPath =
        "ui/server_guild_gods_list/server_guild_gods_list_reward_view";

    void SendMsg_CGGodRank_Req();
    void SendMsg_GetLastCGGodRank_Req(uint32_t compareId);
    void SendMsg_GetGodRankTaskReward_Req(uint32_t taskId);
    void SendMsg_GetGodRankReward_Req(uint32_t compareId);
    void SendMsg_GetGetCenterRank_Req(int32_t type);
    void SendMsg_GetCGGodRank_Req();

    bool LOBBY2CLIENT_GET_LAST_CG_GOD_RANK_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GET_CG_GOD_RANK_REWARD_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_CG_GOD_RANK_INFO_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GET_CG_GOD_RANK_TASK_REWARD_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GET_CENTER_RANK_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GET_CG_GODRANK_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<ServerCompareController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;
};

}  // namespace Zel::ServerGuildGodList::Controller
