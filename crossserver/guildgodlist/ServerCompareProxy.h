#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crossserver/godslist/TaskGroup.h"
#include "crossserver/guildgodlist/ServerCompareData.h"
#include "crossserver/guildgodlist/ServerCompareTaskData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"
#include "protocol/proto/cross_guild.pb.h"

namespace Engine {
class SceneObject;
}

namespace Zel::ServerGuildGodList::Model {

// The player's cross-server guild god-list state as the server last sent it.
class ServerGuildLobbyGodRankInfo {
public:
    ServerGuildLobbyGodRankInfo() = default;
    explicit ServerGuildLobbyGodRankInfo(const Protocol::Lobby2Client_CGGodRankInfo_Ret& msg);

    const std::vector<uint32_t>& GotRewardTaskId() const { return got_reward_task_id; }
    const std::vector<uint32_t>& Values() const { return values; }
    bool RankGot() const { return rank_got; }

    std::vector<uint32_t> got_reward_task_id;
    std::vector<uint32_t> values;  // by god-rank quantity; 12 is my own score
    bool rank_got = false;
};

// A ranking between cross-server guilds, with my guild's place (0 unranked) and value.
class ServerRewardGodRankInfo {
public:
    ServerRewardGodRankInfo() = default;
    explicit ServerRewardGodRankInfo(const Protocol::Lobby2Client_GetLastCGGodRank_Ret& msg);
    explicit ServerRewardGodRankInfo(const Protocol::Lobby2Client_GetCGGodRank_Ret& msg);

    std::vector<Protocol::CGGodRank> ClientRankList;
    uint32_t MyRank = 0;
    uint64_t MyValue = 0;
};

// The task group of one running cross-server guild task competition; its leaderboard kind is an
// ECenterRankType.
using ServerGodRankInfo = GodList::Model::TaskGroup<ServerCompareTaskData, int32_t>;

// The cross-server guild god lists' model: my state, my score and my guild's score, the task groups of
// today's competitions, the running and the last ranked competition with the last guild ranking, and
// whether I joined the guild too late to count in them. A singleton component of the start scene.
class ServerCompareProxy final : public Engine::Component {
    ZEL_COMPONENT(ServerCompareProxy)

public:
    static thread_local ServerCompareProxy* instance;
    static ServerCompareProxy* Instance() { return instance; }

    static constexpr size_t ScoreIndex = 12;
    using Rewards = std::vector<Game::GameResData>;
    using GroupMap = tsl::ordered_map<ServerCompareData::Ptr, std::shared_ptr<ServerGodRankInfo>>;

    using RefreshGodRankTaskRewardDelegate =
        Engine::Event<const Protocol::Lobby2Client_GetCGGodRankTaskReward_Ret&, const Rewards&>;
    RefreshGodRankTaskRewardDelegate RefreshGodRankTaskRewardHandle;
    using RefreshGodRankRewardDelegate = Engine::Event<const Rewards&>;
    RefreshGodRankRewardDelegate RefreshGodRankRewardHandle;
    using RefreshGodRankTaskListDelegate = Engine::Event<Engine::SceneObject*>;
    RefreshGodRankTaskListDelegate RefreshGodRankTaskListHandle;
    using RefreshGuildScoreDelegate = Engine::Event<>;
    RefreshGuildScoreDelegate RefreshGuildScoreDelegateHandle;

    bool IsShowRankReminder = false;
    bool IsOnlyForCheckReminder = false;
    bool IsRecentlyJoined = false;
    bool IsRecentlyJoinedForLast = false;
    bool IsGetingTaskReward = false;
    bool isGotLastRankReward = false;
    ServerCompareData::Ptr FirstCompare, ThisCompare, LastCompare, OpenCompare;
    int32_t nowDay = 0;
    uint32_t LoopNum = 0;
    bool isTheLastLoopDay = false;
    uint32_t myScore = 0;
    uint64_t groupScore = 0;
    ServerGuildLobbyGodRankInfo lobbyGodRankInfo;
    ServerRewardGodRankInfo serverLastGodRankInfo;
    GroupMap GodRankinfoDic;
    std::vector<int32_t> ERankTypes;
    std::vector<ServerCompareData::Ptr> serverCompareDatas;

    void SetGodRankInfo(const Protocol::Lobby2Client_CGGodRankInfo_Ret& msg);
    void SetLastGodRankInfo(const Protocol::Lobby2Client_GetLastCGGodRank_Ret& msg);
    void CreateGodRankinfoDic();
    void CheckIsRecentlyJoined();
    void CheckIsRecentlyJoinedForLast();
    void FreshRankRewardReminder();
    // Start instants of the running and the last ranked competition; none without that competition.
    std::optional<int64_t> GetThisServerCompareRankTime() const;
    std::optional<int64_t> GetLastServerCompareRankTime() const;
    void RefreshScore(uint32_t score);
    std::shared_ptr<ServerGodRankInfo> GetGodRankInfo(const ServerCompareData::Ptr& row) const;
    bool GetRemind(const ServerCompareData::Ptr& row) const;
    void RefreshTaskRemind(const ServerCompareTaskData::Ptr& task);
    // A tracked value of my state; 0 past the end of the list.
    uint32_t GetTaskValue(size_t index) const;
    uint32_t LoopTime() const;
    // The current four-day period.
    uint32_t timeTh() const;
    const ServerGuildLobbyGodRankInfo& LobbyGodRankInfo() const { return lobbyGodRankInfo; }
    const ServerRewardGodRankInfo& ServerLastGodRankInfo() const { return serverLastGodRankInfo; }

    static int32_t ChangeGodRankType(uint32_t godRankType);
    static std::string GetIconSpriteName(uint32_t godRankType);
    static std::string GetResIcon(uint32_t godRankType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // My join time, none (logged) when I am not in the member list.
    std::optional<int64_t> MyJoinTime() const;
};

}  // namespace Zel::ServerGuildGodList::Model
