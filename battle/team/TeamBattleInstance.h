#pragma once

#include <array>
#include <cstdint>

#include "battle/team/TeamBattleProxy.h"
#include "engine/Component.h"
#include "engine/Task.h"

namespace Observers {
class INotification;
}

namespace Zel::TeamBattle {

// Runs beside a raid battle: keeps one seat per member on the player's side, adds and removes members'
// fighters as they join and leave, moves the boss bar on each boss hit, brings on the next boss when the
// server says so, and opens reward boxes whose drop effect has played out. Added to the battle object when a
// raid battle starts and destroyed with it.
class TeamBattleInstance final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleInstance)
public:
    static constexpr const char* TEAM_BATTLE_MONSTER_CHANGE_HP = "TEAM_BATTLE_MONSTER_CHANGE_HP";
    static constexpr int SeatCount = 6;

    static thread_local TeamBattleInstance* instance;

    const std::array<uint64_t, SeatCount>& Seats() const { return _seatArr; }

    void InitCheckSoldierInstance();
    int32_t GetEmptySeat() const;
    void AddTeamBattlePlayerInfo(Model::TeamBattlePlayerInfo player);
    void RemoveTeamBattlePlayerInfo(uint64_t charId);
    void DisposeTeamBattle();
    void ChangeTeamBattleMonster(uint32_t monsterId, uint32_t hp, uint32_t seconds, uint16_t count);
    bool ChangeMonsterHP(Observers::INotification* notification);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Task ChangeTeamBattleMonsterStep2(uint32_t monsterId);
    Engine::Task SetNextBattleData();
    void ScanBoxes();

    std::array<uint64_t, SeatCount> _seatArr{};
    bool _subscribed = false;
    bool _waitingForNextBoss = false;
};

}  // namespace Zel::TeamBattle
