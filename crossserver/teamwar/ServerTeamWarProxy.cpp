#include "crossserver/teamwar/ServerTeamWarProxy.h"

#include "crossserver/teamwar/ServerTeamData.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/ERefershType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"

namespace Zel::ServerTeamWar::Model {

using GameBase::MDebug;
using GameBase::Language::Language;

// One pointer per thread: a thread on which no proxy has awoken sees null here.
thread_local ServerTeamWarProxy* ServerTeamWarProxy::instance = nullptr;

void ServerTeamWarProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "ServerTeamWarProxy must be singleton");
}

void ServerTeamWarProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// Gives 0 while the game proxy or the player's data is absent.
uint64_t ServerTeamWarProxy::MyCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    return me ? me->charId : 0;
}

// The pointer leads into the map. It stays good while other seats change, but not once this member
// is erased or moved to another seat by UpdatePos.
ServerTeamWarProxy::Member* ServerTeamWarProxy::GetPlayerAtPos(uint8_t pos) {
    auto it = m_TeamMembers.find(pos);
    return it == m_TeamMembers.end() ? nullptr : &it->second;
}

ServerTeamWarProxy::Member* ServerTeamWarProxy::GetPlayerById(uint64_t id) {
    for (auto& [pos, m] : m_TeamMembers)
        if (m.battle_player().charid() == id)
            return &m;
    return nullptr;
}

void ServerTeamWarProxy::AddMembers(const google::protobuf::RepeatedPtrField<Member>& items) {
    for (const Member& m : items) {
        // Checked before the cast to uint8_t below, which would turn position 257 into seat 1.
        if (m.pos() < 1 || m.pos() > SeatCount) {
            MDebug::LogWarning("team war: member " + std::to_string(m.battle_player().charid()) +
                               " at seat " + std::to_string(m.pos()) + " refused");
            continue;
        }
        // A record for an occupied seat replaces the one there.
        m_TeamMembers[static_cast<uint8_t>(m.pos())] = m;
    }
}

void ServerTeamWarProxy::RemoveMemberById(uint64_t charId, uint32_t newLeaderPos) {
    for (auto it = m_TeamMembers.begin(); it != m_TeamMembers.end(); ++it)
        if (it->second.battle_player().charid() == charId) {
            m_TeamMembers.erase(it);
            break;
        }
    // Position 0 means that the leadership does not change, so the flags stay as they are.
    if (newLeaderPos == 0)
        return;
    // The old leader's flag is cleared first, because IsLeader trusts the first flag it meets in
    // seat order.
    for (auto& [pos, m] : m_TeamMembers)
        if (m.isleader() && pos != newLeaderPos)
            m.set_isleader(false);
    if (newLeaderPos <= SeatCount)
        if (Member* leader = GetPlayerAtPos(static_cast<uint8_t>(newLeaderPos)))
            leader->set_isleader(true);
}

void ServerTeamWarProxy::UpdateReadyStatByMemberId(uint64_t charId, bool ready) {
    if (Member* m = GetPlayerById(charId))
        m->set_isready(ready);
}

// Works in two passes so that members can trade seats. With A at 1 and B at 2, the moves A to 2
// and B to 1 first lift both out of the map, then put both down; moving A at once would overwrite
// B before B's own move was read.
void ServerTeamWarProxy::UpdatePos(const google::protobuf::RepeatedPtrField<Protocol::ServerTeamPos>& items) {
    std::vector<std::pair<uint8_t, Member>> taken;
    for (const Protocol::ServerTeamPos& item : items) {
        if (item.pos() < 1 || item.pos() > SeatCount) {
            MDebug::LogWarning("team war: move of " + std::to_string(item.charid()) + " to seat " +
                               std::to_string(item.pos()) + " refused");
            continue;
        }
        for (uint8_t pos = 1; pos <= SeatCount; ++pos) {
            auto it = m_TeamMembers.find(pos);
            if (it == m_TeamMembers.end() || it->second.battle_player().charid() != item.charid())
                continue;
            // A member already in the right seat stays in the map untouched.
            if (pos != item.pos()) {
                taken.emplace_back(static_cast<uint8_t>(item.pos()), std::move(it->second));
                m_TeamMembers.erase(it);
            }
            break;
        }
    }
    for (auto& [pos, m] : taken) {
        // The record carries its own position, which has to follow the map key.
        m.set_pos(pos);
        m_TeamMembers[pos] = std::move(m);
    }
}

void ServerTeamWarProxy::ResetTeamStatAfterBattle() {
    for (auto it = m_TeamMembers.begin(); it != m_TeamMembers.end();) {
        if (it->second.isrobot()) {
            // erase returns the next entry, so the loop must not advance again.
            it = m_TeamMembers.erase(it);
            continue;
        }
        // The leader's ready flag survives the battle; the other players have to confirm again.
        if (!it->second.isleader())
            it->second.set_isready(false);
        ++it;
    }
}

bool ServerTeamWarProxy::ImReady() {
    const Member* me = GetPlayerById(MyCharId());
    return me && me->isready();
}

bool ServerTeamWarProxy::IsLeader() const {
    for (const auto& [pos, m] : m_TeamMembers)
        if (m.isleader())
            return m.battle_player().charid() == MyCharId();
    return false;
}

uint32_t ServerTeamWarProxy::GetRemainRewardTimes() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return 0;
    const uint64_t free = Game::GameData::GetGameData().serverTeamWarSourceTimes;
    const uint64_t bought = game->GetBuyTimes(Game::ERefershType::ServerTeamWarCanGetRewardTimes);
    const uint64_t used = game->GetRefreshCount(Game::ERefershType::ServerTeamWarCanGetRewardTimes);
    // Compared before subtracting, as the unsigned difference would wrap. With 3 free, 2 bought
    // and 4 used, 1 remains; with 6 used the answer is 0.
    return used >= free + bought ? 0 : static_cast<uint32_t>(free + bought - used);
}

std::string ServerTeamWarProxy::GetWinRank(uint32_t winTimes) {
    uint32_t count = winTimes;
    if (count == 0)
        if (const Game::GameProxy* game = Game::GameProxy::Instance())
            count = game->GetRefreshCount(Game::ERefershType::ServerTeamWarWinTimes);
    const uint32_t word = ServerTeamData::GetCurrentRankId(count);
    // Word id 0 stands for no title, and no text is looked up for it.
    return word == 0 ? std::string() : Language::GetLanguageById(word);
}

std::string ServerTeamWarProxy::GetMyRanking() const {
    // Place 0 means unranked and has a text of its own, without a number.
    return _myRanking == 0 ? Language::GetLanguageById(14831016)
                           : Language::GetLanguageById(14831017, _myRanking);
}

std::string ServerTeamWarProxy::GetVipAndRank(uint32_t vipLevel, uint32_t winTimes) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (game && game->ShowVip())
        return Language::GetLanguageById(14830003, vipLevel, GetWinRank(winTimes));
    return GetWinRank(winTimes);
}

}  // namespace Zel::ServerTeamWar::Model
