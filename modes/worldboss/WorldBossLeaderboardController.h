#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}

namespace Zel::WorldBoss::Controller {

// The world boss's rank requests and their replies (the exploit and harm kinds; the rank feature leaves
// those to it).
class WorldBossLeaderboardController final : public Engine::Component {
    ZEL_COMPONENT(WorldBossLeaderboardController)

public:
    static thread_local WorldBossLeaderboardController* instance;
    static WorldBossLeaderboardController* Instance() { return instance; }

    void RequestRankData(uint32_t kind);

    bool LOBBY2CLIENT_GetRankData_Ret_Handler(Observers::INotification* n);

    // After each rank reply and each refresh of my own ranks.
    Engine::Event<> refreshRankHandler;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<WorldBossLeaderboardController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;
};

// The recommended players to befriend and the friend requests sent from the world boss's screen.
class WorldBossFriendController final : public Engine::Component {
    ZEL_COMPONENT(WorldBossFriendController)

public:
    static constexpr uint32_t RecommendOpt = 2;
    static thread_local WorldBossFriendController* instance;
    static WorldBossFriendController* Instance() { return instance; }

    void RequestRecommendFriendList();
    void RequestAddFriendById(uint64_t charId);

    bool LOBBY2CLIENTRecommandFriendListRet_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AddFriend_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetTargetFriendInfo_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<WorldBossFriendController>;
    static const std::vector<Route>& Routes();
    Observers::RouteTable m_routes;
};

}  // namespace Zel::WorldBoss::Controller
