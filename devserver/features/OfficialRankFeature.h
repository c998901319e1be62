#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The official ranks on the dev server: each account's rank (in the character message) and its promotion,
// paid in gold. Reads "officialRank":
//   "rank": n (the start rank, default 0)
//   "ranks": [{"gold": n, "rewards": [[itemId, count], ...]}, ...]   rank 1, 2, ... (the cost of reaching it)
class OfficialRankFeature final : public DevFeature {
public:
    static constexpr uint32_t kTopRank = 14690002;
    static constexpr uint32_t kNoGold = 10151020;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToCharInfo(const DevAccount& account, Protocol::LOBBY2CLIENT_CharInfo& info) override;
    // The account's rank (the start rank until it is promoted).
    uint32_t RankOf(const DevAccount& account) const;

private:
    struct Rank {
        uint32_t gold = 0;
        std::vector<std::pair<uint32_t, uint32_t>> rewards;
    };
    uint32_t m_start = 0;
    std::vector<Rank> m_ranks;
    std::map<uint32_t, uint32_t> m_rank;  // by account id
};

}  // namespace Zel::DevServer
