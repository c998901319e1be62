#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Arena::Model {

// A row of "config/arenareward": the arena score needed for a score chest and its rewards. Ids run 1, 2, 3
// ...
class ArenaRewardData {
public:
    static constexpr const char* PATH = "config/arenareward";
    static constexpr const char* KEY = "order";

    static std::shared_ptr<const ArenaRewardData> GetArenaRewardData(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<ArenaRewardData>& Bindings();

    uint32_t id = 0;
    uint32_t record = 0;  // arena score (base resource 145) needed
    std::vector<Game::GameResData> RewardRes;
};

// A row of "config/rankreward": the daily reward of a rank bracket. A row's id is the last rank of its
// bracket; a bracket runs from the id below (exclusive) to its own id, and the largest id only closes the
// last rewarded bracket.
class RankRewardData {
public:
    static constexpr const char* PATH = "config/rankreward";
    static constexpr const char* KEY = "RankID";

    static std::shared_ptr<const RankRewardData> GetRankRewardData(uint32_t rank);
    // The row of the bracket that holds `rank`; none for rank 0, a rank below the smallest id and a rank at
    // or past the largest id.
    static std::shared_ptr<const RankRewardData> GetRankRewardDataEX(uint32_t rank);
    // The ids around `rank`: GetRankMin the id below it, GetRankMax the id above it minus 1 (at rank 40 of
    // the ids 10 and 100: 10 and 99); 0 for rank 0, up to the smallest id and from the largest id on.
    static uint32_t GetRankMin(uint32_t rank);
    static uint32_t GetRankMax(uint32_t rank);
    // The last rewarded bracket end (the second largest id); 0 with fewer than two rows.
    static uint32_t GetRankRewardLastKey();
    static void Clear();
    static const Game::CSVBindings<RankRewardData>& Bindings();

    uint32_t id = 0;
    uint32_t rewardRes = 0;
    std::vector<Game::GameResData> RewardRes;
};

}  // namespace Zel::Arena::Model
