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

// Whether the player waits for a room leader's answer.
enum class ApplyType { Null = 1, Waiting = 2 };

// The client's record of one raid room, built from the server's room and never changed afterwards.
struct TeamBattleRoomInfo {
    // `me` is the player's own character id: a room that lists it among its applicants reads Waiting.
    TeamBattleRoomInfo(const Protocol::ClientRaidTeamArmy& army, uint64_t me);

    uint32_t index = 0;  // raid id
    uint32_t playerCount = 0;
    std::vector<uint64_t> effctList;  // each member's power, in member order
    std::vector<Protocol::ClientRaidTeamInfo> friendList;
    uint64_t leaderId = 0;
    uint32_t bossHp = 0;
    uint32_t needTime = 0;
    uint32_t monsterId = 0;
    uint32_t count = 0;                     // bosses defeated
    std::optional<std::string> leaderName;  // absent when the leader is not among the members
    Protocol::RaidTeamStatus status = Protocol::RTS_NONE;
    ApplyType appleType = ApplyType::Null;
};

// A member's name and power as a plain record; the raid keeps its members as player records instead.
struct TeamBattleMemberInfo {
    std::string memberName;
    uint32_t fightingcapacity = 0;
    uint64_t charID = 0;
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
    using RoomDic = tsl::ordered_map<uint64_t, TeamBattleRoomInfo>;

    // The change delegates' types.
    using AddRoomListHandler = Engine::Event<const RoomDic&>;
    using CreateRoomHandler = Engine::Event<const MemberDic&>;
    using UpdateRoomHandler = Engine::Event<const TeamBattleRoomInfo&>;
    using DisposeRoomHandler = Engine::Event<>;
    using AddMemberHandler = Engine::Event<const TeamBattlePlayerInfo&>;
    using RemoveMemberHandler = Engine::Event<uint64_t>;
    using BattleTimerStartHandler = Engine::Event<>;
    using BattleTimerStopHandler = Engine::Event<>;
    using AddTeamChatHandler = Engine::Event<std::string, bool>;
    using AddRewardHandler = Engine::Event<Game::GameResData>;
    using AddRequestHandler = Engine::Event<>;
    using AddHeroHpBarHandler = Engine::Event<>;
    using RemoveHeroHpBarHandler = Engine::Event<>;
    using AddTeamBattlePlayerInfoHandler = Engine::Event<TeamBattlePlayerInfo>;
    using RemoveTeamBattlePlayerInfoHandler = Engine::Event<uint64_t>;
    using DisposeTeamBattleHandler = Engine::Event<>;
    using CreateTeamBattleHandler = Engine::Event<const Protocol::ClientRaidTeamArmy&>;
    // monster id, boss hit points, seconds to live, bosses defeated
    using ChangeTeamBattleMonsterHandler = Engine::Event<uint32_t, uint32_t, uint32_t, uint16_t>;

    AddRoomListHandler addRoomListHandler;
    CreateRoomHandler createRoomHandler;  // the player's entry into a gathering room
    UpdateRoomHandler updateRoomHandler;
    DisposeRoomHandler disposeRoomHandler;
    AddMemberHandler addMemberHandler;
    RemoveMemberHandler removeMemberHandler;
    BattleTimerStartHandler battleTimerStartHandler;
    BattleTimerStopHandler battleTimerStopHandler;
    AddTeamChatHandler addTeamChatHandler;  // text, show effect
    AddRewardHandler addRewardHandler;
    AddRequestHandler addRequestHanler;
    AddHeroHpBarHandler addHeroHpBarHandler;
    RemoveHeroHpBarHandler removeHeroHpBarHandler;

    AddTeamBattlePlayerInfoHandler addTeamBattlePlayerInfoHandler;
    RemoveTeamBattlePlayerInfoHandler removeTeamBattlePlayerInfoHandler;
    DisposeTeamBattleHandler disposeTeamBattleHandler;
    CreateTeamBattleHandler createTeamBattleHandler;
    ChangeTeamBattleMonsterHandler changeTeamBattleMonsterHandler;

    // --- the lobby's room list
    bool AddRoomToDic(const google::protobuf::RepeatedPtrField<Protocol::ClientRaidTeamArmy>& armies);
    void SetRoomHandler(const Protocol::ClientRaidTeamArmy& army);
    const RoomDic& GetRoomListDic() const { return _teamRoomDic; }

    // --- join requests (kept while the player leads the room)
    void AddNewRequests(const Protocol::ClientRaidTeamArmy& army);
    // The oldest request while the room has a free place; none otherwise.
    std::optional<TeamBattlePlayerInfo> GetNextRequest();
    size_t RequestCount() const { return _requestQueue.size(); }

    // --- the countdown before the battle
    void SetBattleStartNT(uint32_t seconds);
    // Whole seconds left, never below 0.
    uint32_t GetBattleStartNT() const;
    bool BattleTimerStop() {
        battleTimerStopHandler.Invoke();
        return true;
    }
    void CreateMyTeamRoom() { createRoomHandler.Invoke(_teamMemberDic); }
    bool CreateBattleRoom(const Protocol::ClientRaidTeamArmy& army) {
        createTeamBattleHandler.Invoke(army);
        return true;
    }
    void SetOPT(Protocol::RaidTeamNtf opt) { team_opt = opt; }
    Protocol::RaidTeamNtf TeamOpt() const { return team_opt; }
    uint32_t RoomId() const { return _roomId; }
    void RoomId(uint32_t id) { _roomId = id; }

    // --- the player's room
    void SetMyTeamRoomInfo(const Protocol::ClientRaidTeamArmy& army);
    const std::optional<TeamBattleRoomInfo>& MyTeamRoomInfo() const { return myTeamRoomInfo; }
    bool AddMemberToRoom(uint64_t charId, const TeamBattlePlayerInfo& info);
    bool RemoveMemberFromRoom(uint64_t charId);
    bool TeamCancel();
    const MemberDic& TeamMemberDic() const { return _teamMemberDic; }
    uint64_t GetLeaderId() const { return myTeamRoomInfo ? myTeamRoomInfo->leaderId : 0; }
    // The player leads the room (false without a room).
    bool ImLeader() const;
    bool IsCaptain(uint64_t charId) const { return myTeamRoomInfo && charId == myTeamRoomInfo->leaderId; }
    // A member card shows the kick button only to the leader, never on the leader's own card.
    bool GetClearBtnVisible(uint64_t charId) const { return !IsCaptain(charId) && ImLeader(); }
    // Nobody leaves once the countdown notice has come.
    bool CanQuit() const { return team_opt != Protocol::RTN_BATTLE_TIMER; }
    static uint32_t GetOpenLevel();
    // A room's mean power; 0 for no powers.
    static uint64_t GetFightingCacpcity(const std::vector<uint64_t>& powers);
    std::vector<Protocol::ClientRaidTeamInfo> GetFriendList() const {
        return myTeamRoomInfo ? myTeamRoomInfo->friendList : std::vector<Protocol::ClientRaidTeamInfo>{};
    }
    uint32_t GetFriendCount() const { return static_cast<uint32_t>(_teamMemberDic.size()); }
    // The room size of the raid of `RoomId`; 0 when the table lacks it.
    uint32_t GetTotalCount() const;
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

    static uint64_t MyId();

    MemberDic _teamMemberDic;
    RoomDic _teamRoomDic;
    std::optional<TeamBattleRoomInfo> myTeamRoomInfo;
    RewardDic _rewardDic;
    std::deque<TeamBattlePlayerInfo> _requestQueue;
    std::deque<std::vector<Protocol::ClientSource>> _boxRewardList;
    uint32_t _roomId = 0;
    int64_t _battleStartST = 0;
    uint32_t _battleStartNT = 0;
    int64_t _getBossHpST = 0, _killBossNT = 0, _serverInterval = 0;
    int64_t _tempGetBossHpST = 0, _tempKillBossNT = 0, _tempServerInterval = 0;
    Protocol::RaidTeamNtf team_opt = Protocol::RTN_DATA;
    bool _showHpBar = false;
    bool _showBox = false;
};

}  // namespace Zel::TeamBattle::Model
