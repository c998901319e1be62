#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"
#include "protocol/proto/raid.pb.h"

namespace Zel::TeamBattle::Model {

// The client's record of one raid room, built from the server's room and never changed afterwards.
struct TeamBattleRoomInfo {
    explicit TeamBattleRoomInfo(const Protocol::ClientRaidTeamArmy& army);

    uint32_t index = 0;  // raid id
    uint32_t playerCount = 0;
    uint64_t leaderId = 0;
    uint32_t bossHp = 0;
    uint32_t needTime = 0;
    uint32_t monsterId = 0;
    uint32_t count = 0;  // bosses defeated
    Protocol::RaidTeamStatus status = Protocol::RTS_NONE;
};

// One player of a room: the server's record and its first raid hero.
struct TeamBattlePlayerInfo {
    Protocol::ClientRaidTeamInfo crti;
    Protocol::ClientRaidTeamHeroInfo crthi;

    // None (logged) for a record without a hero: the raid fights with the first one.
    static std::optional<TeamBattlePlayerInfo> From(const Protocol::ClientRaidTeamInfo& record);
};

// The raid's model as far as its battle needs it: the player's room and its members, the boss clock that
// drives the boss bar, the reward tally of the running raid battle and the queue of reward boxes not yet
// opened. A singleton component that lives as long as the process.
class TeamBattleProxy final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleProxy)
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    // Words of the raid chat lines.
    static constexpr uint32_t WordMemberJoined = 14500303, WordMemberLeft = 14500304,
                              WordBossRewards = 14500302, WordBoxRewards = 14500310,
                              WordNoMoreRewards = 14500308;

    static thread_local TeamBattleProxy* instance;

    // A tally entry is kept per kind and id: two kinds sharing an id would otherwise overwrite each other.
    using RewardKey = std::pair<Game::EGameResType, uint32_t>;
    struct RewardKeyHash {
        size_t operator()(const RewardKey& k) const {
            return std::hash<uint64_t>()((static_cast<uint64_t>(k.first) << 32) | k.second);
        }
    };
    using RewardDic = tsl::ordered_map<RewardKey, Game::GameResData, RewardKeyHash>;
    using MemberDic = tsl::ordered_map<uint64_t, TeamBattlePlayerInfo>;

    Engine::Event<std::string, bool> addTeamChatHandler;  // text, show effect
    Engine::Event<Game::GameResData> addRewardHandler;
    Engine::Event<> addHeroHpBarHandler;
    Engine::Event<> removeHeroHpBarHandler;
    Engine::Event<TeamBattlePlayerInfo> addTeamBattlePlayerInfoHandler;
    Engine::Event<uint64_t> removeTeamBattlePlayerInfoHandler;
    Engine::Event<> disposeTeamBattleHandler;
    // monster id, boss hit points, seconds to live, bosses defeated
    Engine::Event<uint32_t, uint32_t, uint32_t, uint16_t> changeTeamBattleMonsterHandler;

    // --- the player's room
    void SetMyTeamRoomInfo(const Protocol::ClientRaidTeamArmy& army) { myTeamRoomInfo.emplace(army); }
    const std::optional<TeamBattleRoomInfo>& MyTeamRoomInfo() const { return myTeamRoomInfo; }
    bool AddMemberToRoom(uint64_t charId, const TeamBattlePlayerInfo& info);
    bool RemoveMemberFromRoom(uint64_t charId);
    bool TeamCancel();
    const MemberDic& TeamMemberDic() const { return _teamMemberDic; }
    uint64_t GetLeaderId() const { return myTeamRoomInfo ? myTeamRoomInfo->leaderId : 0; }
    // The current boss of the player's room; 0 without a room.
    uint32_t GetBossHp() const { return myTeamRoomInfo ? myTeamRoomInfo->bossHp : 0; }
    uint32_t GetNeedTime() const { return myTeamRoomInfo ? myTeamRoomInfo->needTime : 0; }
    uint32_t GetBossId() const { return myTeamRoomInfo ? myTeamRoomInfo->monsterId : 0; }
    uint32_t GetCount() const { return myTeamRoomInfo ? myTeamRoomInfo->count : 0; }

    // --- the boss clock (100-ns ticks of server time)
    bool SetKillBossNT(const Protocol::ClientRaidTeamArmy& army, bool withServerOffset);
    bool SetTempTime();
    // The part of the boss's life left, 0..1; 1 while the bar is hidden.
    float GetBossHpScale() const;
    void ResetKillBossNeedTime();
    bool AddHeroHpBar();
    bool RemoveHeroHpBar();
    void ResetHPBar() { addHeroHpBarHandler.Invoke(); }
    bool ResetBattleData(const Protocol::ClientRaidTeamArmy& army);
    bool ShowHpBar() const { return _showHpBar; }
    void ShowHpBar(bool value) { _showHpBar = value; }

    // --- rewards
    uint32_t GetBoxRewardNumber() const { return static_cast<uint32_t>(_boxRewardList.size()); }
    bool ShowBox() const { return _showBox; }
    void ShowBox(bool value) { _showBox = value; }
    bool AddRewardToList(std::vector<Protocol::ClientSource> box);
    bool SetTeamBattleReward(const std::vector<Protocol::ClientSource>& rewards, uint32_t wordId);
    static std::string GetRewardString(const std::vector<Protocol::ClientSource>& rewards);
    void AddRewardToDic(const std::vector<Protocol::ClientSource>& rewards);
    // Pays out the oldest waiting box, whichever box on the field was opened.
    void ShowBoxReward();
    std::optional<std::vector<Game::GameResData>> GetShowBoxRewardList() const;
    // A new raid battle starts with an empty tally and no waiting boxes: a box left from an earlier battle
    // would otherwise pay that battle's rewards at this battle's first opening.
    void ResetRewardData() {
        _rewardDic.clear();
        _boxRewardList.clear();
    }
    const RewardDic& GetRewardDic() const { return _rewardDic; }
    void ShowUnableToGetRewards();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int64_t NowTicks() const;

    MemberDic _teamMemberDic;
    std::optional<TeamBattleRoomInfo> myTeamRoomInfo;
    RewardDic _rewardDic;
    std::deque<std::vector<Protocol::ClientSource>> _boxRewardList;
    int64_t _getBossHpST = 0, _killBossNT = 0, _serverInterval = 0;
    int64_t _tempGetBossHpST = 0, _tempKillBossNT = 0, _tempServerInterval = 0;
    bool _showHpBar = false;
    bool _showBox = false;
};

}  // namespace Zel::TeamBattle::Model
