#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "framework/Hook.h"
#include "framework/hub/RouteTable.h"
#include "protocol/proto/raid.pb.h"

namespace Zel::Battle::Model {
class BattleStartInfo;
}

namespace Zel::TeamBattle::Controller {

// The raid's controller: its four requests, the replies and room notices that change the raid model, the
// countdown screen, the start of the raid battle, and the restart notice that the running raid battle applies
// when its boss bar has run out: the notice is held until then, and applying it pays out the defeated boss
// and brings on the next one.
class TeamBattleController final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleController)
public:
    static constexpr const char* RoomViewPath = "ui/team_battle/team_battle_room_view";
    static constexpr const char* MainViewPath = "ui/team_battle/team_battle_main_view";
    static constexpr const char* TimerViewPath = "ui/team_battle/team_battle_timer_view";
    // Words: an application accepted without a room yet, a room the player entered without its screen
    // open, the player removed from the room.
    static constexpr uint32_t WordApplied = 14500115, WordEntered = 14500216, WordKicked = 14500214;

    static thread_local TeamBattleController* instance;
    // The common battle entry's set-up of a raid map (map rows and scene), installed by the raid lobby;
    // null for a map without rows.
    ZEL_HOOK static thread_local std::function<std::shared_ptr<Battle::Model::BattleStartInfo>(
        uint32_t mapId)>
        battleSetUp;

    void C2SGetRaidTeam();
    void C2SCreateRaidTeam(uint32_t raidId);
    // A raid-room operation: the acted-on character id travels in a 32-bit field (its low 32 bits).
    void C2SOptRaidTeam(Protocol::RaidTeamOpt opt, uint32_t charId, uint64_t leaderId);
    bool RequestFriendHelp(uint64_t friendId);
    static const Protocol::ClientRaidTeamInfo* GetRaidTeamInfoByCharId(
        uint64_t charId, const google::protobuf::RepeatedPtrField<Protocol::ClientRaidTeamInfo>& list);

    // The room notice of every kind.
    void HandleRoomNotice(const Protocol::LOBBY2CLIENTRaidTeamNtf& notice);
    // The raid battle's set-up from a start notice (or the player's entry into a fighting room).
    bool BattleStart(const Protocol::LOBBY2CLIENTRaidTeamNtf& notice);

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
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<TeamBattleController>;
    static const std::vector<Route>& Routes();
    bool OnGetRaidTeamRet(Observers::INotification* n);
    bool OnCreateRaidTeamRet(Observers::INotification* n);
    bool OnOptRaidTeamRet(Observers::INotification* n);
    bool OnRaidTeamNtf(Observers::INotification* n);
    bool AddMemberListToRoom(const Protocol::LOBBY2CLIENTRaidTeamNtf& notice);
    bool AddMemberToRoom(const Protocol::ClientRaidTeamInfo& record,
                         const Protocol::LOBBY2CLIENTRaidTeamNtf& notice);

    Observers::RouteTable _routes;
    std::optional<Protocol::LOBBY2CLIENTRaidTeamNtf> _battleRestartProtocolCache;
    bool _hasBattleRestartProtocolCache = false;
    bool _autoStartSent = false;  // the full room's countdown request, sent once per filling
};

}  // namespace Zel::TeamBattle::Controller
