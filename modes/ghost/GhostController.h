#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"
#include "modes/ghost/GhostProxy.h"

namespace Observers {
class INotification;
}

namespace Zel::Ghost::Controller {

// The ghost mode's server dialogue: entering, the daily opponents (fight, result, refresh), diagram
// activation and upgrades, achievements, the items' active diagrams, batch resolving and the cross-server
// ranking. Added to the main controller's object by GameController.InitGame; it also opens the mode's
// windows (functions 140, 161 and 162) and brings the player back to the mode after its battle.
class GhostController final : public Engine::Component {
    ZEL_COMPONENT(GhostController)

public:
    static thread_local GhostController* instance;
    static GhostController* Instance() { return instance; }

    static constexpr const char* GHOST_VIEW = "ui/ghost/ghost_view";
    static constexpr const char* GHOST_BATTLE_VIEW = "ui/ghost/ghost_battle_view";
    static constexpr const char* GHOST_BAG_VIEW = "ui/ghost/ghost_bag_view";
    static constexpr const char* GHOST_LOTTERY_VIEW = "ui/ghost/ghost_lottery_view";
    static constexpr uint32_t WordNoHigherVip = 13920117, WordVipPrompt = 13920118, WordVipConfirm = 13920119,
                              WordVipCancel = 13920120, WordNothingToResolve = 13920609;
    static constexpr uint32_t DiagramRankType = 1;  // EServerRankType_Diagram

    // --- requests
    void DoEnterGhost();
    void DoGlobalServerRank();
    // With fights left asks for the battle; without, offers the next VIP level's fights.
    void DoAttackStart();
    void DoAttackEnd(bool isWin);
    // Once the free refreshes are used, a player short of the price gets the diamond lack tip instead.
    void DoRefreshBattleOpponent();
    void DoRefreshBattleOpponentRet();
    void DoUpgradeDiagram(uint32_t diagramId);
    void DoDiagramAchieveActivate(uint32_t id);
    void DoGetCanResolveList();
    void DoBatchResolve(const Model::GhostProxy::SelectDic& list);
    bool DoAttackStartRet() { return true; }
    bool DoAttackEndRet() { return true; }

    // Leaving a ghost battle: the main screen (closing it then loads the home scene) with the opponent
    // screen above it.
    bool OpenViewsAfterBattle();

    bool LOBBY2CLIENT_UpgradeDiagram_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_DiagramAchieveActivate_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_EnterGhost_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GeneralExercise_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GeneralExerciseResult_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_RefreshExerciseBoss_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GhostActive_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetGlobalServerRank_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_BatchResolve_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_CanResolveList_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<GhostController>;
    static const std::vector<Route>& Routes();
    void OnLoginBundle();
    void OnMainScreenStart();

    Observers::RouteTable m_routes;
    bool m_loginHooked = false;
    bool m_started = false;
};

}  // namespace Zel::Ghost::Controller
