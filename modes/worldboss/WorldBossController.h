#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"
#include "game/EBaseResType.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_CharInfo;
class LOBBY2CLIENT_NewDayUpdate_Ntf;
}  // namespace Zel::Protocol

namespace Zel::WorldBoss::Controller {

// The world boss's server dialogue: the boss list, the attacks and their outcome, sharing, the boss-count
// poll and the opening by player level. A singleton component of the start scene; it answers the battle's
// questions about the boss attacked and its way back.
class WorldBossController final : public Engine::Component {
    ZEL_COMPONENT(WorldBossController)

public:
    static constexpr uint32_t AttackNormal = 0, AttackFullForce = 1;
    static constexpr uint32_t WordShared = 14100804;
    static constexpr uint32_t LevelKind = 108;
    static constexpr double PollSeconds = 180;
    static constexpr const char* MAIN_VIEW = "ui/world_boss/world_boss_main_view";

    static thread_local WorldBossController* instance;
    static WorldBossController* Instance() { return instance; }

    void SendMsg_GetArmyBossList();
    void SendMsg_ArmyBossBattleStart(uint32_t attackType, uint64_t ownerId);
    void SendMsg_ArmyBossBattleStartAgain();
    void SendMsg_ArmyBossBattleEnd(bool win, uint64_t remaining, uint64_t harm, uint64_t ownerId,
                                   bool skipped);
    void SendMsg_RebelArmyBossShare();
    void SendMsg_GetArmyBossCount();
    // The ranks of exploits and harm, then the boss list, whose reply opens the main screen.
    static void EnterMode();
    // The player-state change hook: only a level change crossing the opening level starts the poll.
    void Proc_PlayerLvUp(Game::EBaseResType kind, uint32_t oldValue, uint32_t newValue);
    void StartLoopRetrievingWorldBossCount();
    bool Polling() const { return m_polling; }

    uint32_t AttackType() const { return _attackType; }
    uint64_t TargetCharID() const { return _targetCharID; }

    bool LOBBY2CLIENT_REBEL_ARMY_BOSS_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_REBEL_ARMY_BATTLE_START_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_REBEL_ARMY_BATTLE_END_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_REBEL_ARMY_BOSS_SHARE_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_REBEL_ARMY_BOSS_TIP_RET_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<WorldBossController>;
    static const std::vector<Route>& Routes();
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg);
    void InstallLinks();
    void RemoveLinks();

    uint32_t _attackType = AttackNormal;
    uint64_t _targetCharID = 0;
    bool m_polling = false;
    bool m_hooked = false;
    Observers::RouteTable m_routes;
};

}  // namespace Zel::WorldBoss::Controller
