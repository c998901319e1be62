/*
 * Turns a fight-result message into a record that can be read from the player's own side. The
 * message speaks of team 1 and team 2; the constructor decides which is mine, builds both member
 * lists and the MVP names, then the duels, which find their heroes by position in the message's
 * lists. Strings and numbers are copied out, so the record does not need the message afterwards.
 */
#include "crossserver/teamwar/ServerTeamWarInfo.h"

#include <algorithm>

namespace Zel::ServerTeamWar::Model {

ServerTeamMemberBattleInfo::ServerTeamMemberBattleInfo(const Protocol::ClientBattlePlayer& p,
                                                       const Protocol::ServerTeamBattle& attr)
    : charId(p.charid()),
      charName(p.charname()),
      charLevel(p.charlevel()),
      heroId(p.photo()),
      serverName(p.server_name()),
      vipLevel(p.viplevel()),
      power(p.effect64()),
      winTimes(p.steamwin()),
      hpMax(attr.hp64()),
      nationalID(p.nationalid()),
      CurrentHp(attr.hp64()) {}

namespace {
uint32_t PhotoAt(const Players& list, uint32_t pos) {
    return pos < static_cast<uint32_t>(list.size()) ? list[static_cast<int>(pos)].battle_player().photo() : 0;
}
// Capped so that a huge position stays positive as an int: 4294967295 gives 2147483647 instead of
// -1.
int Position(uint32_t pos) {
    return static_cast<int>(std::min<uint32_t>(pos, 0x7fffffff));
}
}  // namespace

ServerTeamTurnInfo::ServerTeamTurnInfo(const Protocol::ClientServerTeamFightTurn& t, uint32_t myTeamId,
                                       const Players& mine, const Players& others) {
    // Must agree with the choice of lists in ServerTeamWarInfo, where a team number other than 1
    // also counts as team 2. With myTeamId 2, pos2 is my position and indexes item2.
    const bool first = myTeamId == 1;
    const uint32_t myPos = first ? t.pos1() : t.pos2(), oppPos = first ? t.pos2() : t.pos1();
    myTeamFighterPos = Position(myPos);
    oppTeamFighterPos = Position(oppPos);
    myTeamFighterHeroId = PhotoAt(mine, myPos);
    oppTeamFighterHeroId = PhotoAt(others, oppPos);
    myTeamFighterDamage = first ? t.hp1() : t.hp2();
    oppTeamFighterDamage = first ? t.hp2() : t.hp1();
    myTeamFighterDead = first ? t.dead1() : t.dead2();
    oppTeamFighterDead = first ? t.dead2() : t.dead1();
}

ServerTeamWarInfo::ServerTeamWarInfo(const Protocol::ClientServerTeamBattleResult& r)
    : isWin(r.winteam() == r.myteam()), myTeamId(r.myteam()) {
    const Players& mine = r.myteam() == 1 ? r.item1() : r.item2();
    const Players& others = r.myteam() == 1 ? r.item2() : r.item1();
    auto add = [&](const Players& list, std::vector<ServerTeamMemberBattleInfo>& into) {
        for (const Protocol::ClientServerTeamPlayer& p : list) {
            into.emplace_back(p.battle_player(), p.battle_attr());
            const uint64_t id = p.battle_player().charid();
            // The message names its MVPs by character id, so the names are picked up while the
            // members pass by.
            if (std::find(r.mvp().begin(), r.mvp().end(), id) != r.mvp().end())
                mvpMemberNames.push_back(p.battle_player().charname());
        }
    };
    // My team goes first because this order is also the order of mvpMemberNames.
    add(mine, myTeamMembers);
    add(others, oppTeamMembers);
    for (const Protocol::ClientServerTeamFightTurn& t : r.turn())
        battleTurns.emplace_back(t, myTeamId, mine, others);
}

const ServerTeamTurnInfo* ServerTeamWarInfo::GetRound(int i) const {
    return i >= 0 && static_cast<size_t>(i) < battleTurns.size() ? &battleTurns[static_cast<size_t>(i)]
                                                                 : nullptr;
}

}  // namespace Zel::ServerTeamWar::Model
