#pragma once

#include <cstdint>
#include <vector>

#include "crossserver/guildgodlist/ServerCompareData.h"
#include "engine/Component.h"
#include "protocol/proto/cross_guild.pb.h"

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

    std::vector<Protocol::CGGodRank> ClientRankList;
    uint32_t MyRank = 0;
    uint64_t MyValue = 0;
};

// The cross-server guild god lists' model: my state, my score and my guild's score, and the competitions
// the schedule picks. A singleton component of the start scene.
class ServerCompareProxy final : public Engine::Component {
    ZEL_COMPONENT(ServerCompareProxy)

public:
    static thread_local ServerCompareProxy* instance;
    static ServerCompareProxy* Instance() { return instance; }

    static constexpr size_t ScoreIndex = 12;

    ServerCompareData::Ptr FirstCompare, ThisCompare, LastCompare, OpenCompare;
    uint32_t myScore = 0;
    uint64_t groupScore = 0;
    ServerGuildLobbyGodRankInfo lobbyGodRankInfo;
    ServerRewardGodRankInfo serverLastGodRankInfo;

    void SetGodRankInfo(const Protocol::Lobby2Client_CGGodRankInfo_Ret& msg);
    void SetLastGodRankInfo(const Protocol::Lobby2Client_GetLastCGGodRank_Ret& msg);
    // A tracked value of my state; 0 past the end of the list.
    uint32_t GetTaskValue(size_t index) const;
    const ServerGuildLobbyGodRankInfo& LobbyGodRankInfo() const { return lobbyGodRankInfo; }
    const ServerRewardGodRankInfo& ServerLastGodRankInfo() const { return serverLastGodRankInfo; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::ServerGuildGodList::Model
