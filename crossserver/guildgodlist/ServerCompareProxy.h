#pragma once

#include <cstdint>
#include <vector>

#include "crossserver/guildgodlist/ServerCompareData.h"
#include "engine/Component.h"

namespace Zel::Protocol {
class Lobby2Client_CGGodRankInfo_Ret;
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

    void SetGodRankInfo(const Protocol::Lobby2Client_CGGodRankInfo_Ret& msg);
    // A tracked value of my state; 0 past the end of the list.
    uint32_t GetTaskValue(size_t index) const;
    const ServerGuildLobbyGodRankInfo& LobbyGodRankInfo() const { return lobbyGodRankInfo; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::ServerGuildGodList::Model
