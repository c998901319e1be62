#pragma once

#include <cstdint>
#include <vector>

namespace Zel::Protocol {
class Lobby2Client_GodRank_Ret;
}

namespace Zel::GodList::Model {

// The player's god-list state as the server last sent it: the tracked value of each quantity (by its
// GodRankType number), the claimed tasks and the quantities whose last rank reward was received.
class LobbyGodRankInfo {
public:
    LobbyGodRankInfo() = default;
    explicit LobbyGodRankInfo(const Protocol::Lobby2Client_GodRank_Ret& msg);

    const std::vector<uint32_t>& GodRankType() const { return godRankType; }
    const std::vector<uint32_t>& GotRewardTaskId() const { return got_reward_task_id; }
    uint32_t Times() const { return times; }
    const std::vector<uint32_t>& Values() const { return values; }

    std::vector<uint32_t> godRankType;
    std::vector<uint32_t> got_reward_task_id;
    uint32_t times = 0;
    std::vector<uint32_t> values;
};

}  // namespace Zel::GodList::Model
