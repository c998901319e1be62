#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/proto/cross_war.pb.h"

namespace Zel::ServerTeamWar::Model {

// One fighter of a team fight, as the fight-result notice names it; the replay lowers CurrentHp.
class ServerTeamMemberBattleInfo {
public:
    ServerTeamMemberBattleInfo(const Protocol::ClientBattlePlayer& player,
                               const Protocol::ServerTeamBattle& attr);

    uint64_t charId = 0;
    std::string charName;
    uint32_t charLevel = 0;
    uint32_t heroId = 0;
    std::string serverName;
    uint32_t vipLevel = 0;
    uint64_t power = 0;
    uint32_t winTimes = 0;
    uint64_t hpMax = 0;
    uint32_t nationalID = 0;
    uint64_t CurrentHp = 0;
};

using Players = google::protobuf::RepeatedPtrField<Protocol::ClientServerTeamPlayer>;

// One duel seen from my side. A fighter's position is its index in its team list (from 0); a position the
// list does not hold gives hero id 0.
class ServerTeamTurnInfo {
public:
    ServerTeamTurnInfo(const Protocol::ClientServerTeamFightTurn& turn, uint32_t myTeamId,
                       const Players& mine, const Players& others);

    int myTeamFighterPos = 0, oppTeamFighterPos = 0;
    uint32_t myTeamFighterHeroId = 0, oppTeamFighterHeroId = 0;
    uint64_t myTeamFighterDamage = 0, oppTeamFighterDamage = 0;
    bool myTeamFighterDead = false, oppTeamFighterDead = false;
};

// The result of one team fight: both teams, the duels in order, the MVP names (my team first) and the winner.
class ServerTeamWarInfo {
public:
    explicit ServerTeamWarInfo(const Protocol::ClientServerTeamBattleResult& result);

    // Null when i is out of range.
    const ServerTeamTurnInfo* GetRound(int i) const;
    int GetTotalRound() const { return static_cast<int>(battleTurns.size()); }
    ServerTeamMemberBattleInfo* GetMyTeamMemberAtPos(int i) { return At(myTeamMembers, i); }
    ServerTeamMemberBattleInfo* GetOppTeamMemberAtPos(int i) { return At(oppTeamMembers, i); }
    bool IsWin() const { return isWin; }
    const std::vector<std::string>& MvpNames() const { return mvpMemberNames; }

    std::vector<ServerTeamMemberBattleInfo> myTeamMembers, oppTeamMembers;
    std::vector<std::string> mvpMemberNames;
    std::vector<ServerTeamTurnInfo> battleTurns;
    bool isWin = false;
    uint32_t myTeamId = 0;

private:
    static ServerTeamMemberBattleInfo* At(std::vector<ServerTeamMemberBattleInfo>& list, int i) {
        return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
    }
};

}  // namespace Zel::ServerTeamWar::Model
