#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "protocol/proto/raid.pb.h"

namespace Zel::TeamBattle::Controller {

// The raid's requests and the restart notice that the running raid battle applies when its boss bar has run
// out: the notice is held until then, and applying it pays out the defeated boss and brings on the next one.
class TeamBattleController final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleController)
public:
    static thread_local TeamBattleController* instance;

    // A raid-room operation: the acted-on character id travels in a 32-bit field (its low 32 bits).
    void C2SOptRaidTeam(Protocol::RaidTeamOpt opt, uint32_t charId, uint64_t leaderId);

    // A restart notice (the next boss and the rewards of the one defeated): the room is replaced, the boss
    // clock set from it without the server offset but not yet put in use, and the notice held.
    void KeepBattleRestart(const Protocol::LOBBY2CLIENTRaidTeamNtf& notice);
    bool CanSetNextBattleData() const { return _hasBattleRestartProtocolCache; }
    // Pays out the held notice's boss: its boxed part goes into the box queue, the rest into chat and tally.
    void SetTeamBattleReward();
    // Applies the held notice: its clock goes into use, the boss changes and the bar hides.
    void BattleRestartReal();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<Protocol::LOBBY2CLIENTRaidTeamNtf> _battleRestartProtocolCache;
    bool _hasBattleRestartProtocolCache = false;
};

}  // namespace Zel::TeamBattle::Controller
