#include "modes/arena/ArenaRewardData.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/ConfigTable.h"

namespace Zel::Arena::Model {

namespace {
Game::ConfigTable<ArenaRewardData, uint32_t>& ScoreRows() {
    static thread_local Game::ConfigTable<ArenaRewardData, uint32_t> table(ArenaRewardData::PATH,
                                                                           ArenaRewardData::KEY);
    return table;
}
Game::ConfigTable<RankRewardData, uint32_t>& RankRows() {
    static thread_local Game::ConfigTable<RankRewardData, uint32_t> table(RankRewardData::PATH,
                                                                          RankRewardData::KEY);
    return table;
}

std::vector<uint32_t> SortedIds() {
    std::vector<uint32_t> ids;
    for (const auto& [id, row] : RankRows().All()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The ids in ascending order without the largest: the ends of the rewarded brackets. The largest id only
// closes the table, so the reward and last-key lookups read the brackets the same way.
std::vector<uint32_t> RewardedEnds() {
    std::vector<uint32_t> ids = SortedIds();
    if (!ids.empty())
        ids.pop_back();
    return ids;
}

// The index in RewardedEnds of the bracket (ends[i-1], ends[i]] that holds rank; none for rank 0 and past
// the last rewarded end. Nothing lies below the smallest id, so its bracket is that one rank.
std::optional<size_t> BracketOf(const std::vector<uint32_t>& ends, uint32_t rank) {
    auto it = std::lower_bound(ends.begin(), ends.end(), rank);
    if (it == ends.end() || (it == ends.begin() && *it != rank))
        return std::nullopt;
    return static_cast<size_t>(it - ends.begin());
}

// The ids k < rank <= next around a rank below the largest id; none for rank 0, a rank up to the smallest
// id and from the largest id on.
std::optional<std::pair<uint32_t, uint32_t>> IdsAround(uint32_t rank) {
    const std::vector<uint32_t> ids = SortedIds();
    if (ids.empty() || rank >= ids.back())
        return std::nullopt;
    auto next = std::lower_bound(ids.begin(), ids.end(), rank);
    if (next == ids.begin())
        return std::nullopt;
    return std::make_pair(*(next - 1), *next);
}
}  // namespace

const Game::CSVBindings<ArenaRewardData>& ArenaRewardData::Bindings() {
    using R = ArenaRewardData;
    static const Game::CSVBindings<R> bindings = {
        {"order", &R::id},
        {"record", &R::record},
        {"reward", &R::RewardRes},
    };
    return bindings;
}

std::shared_ptr<const ArenaRewardData> ArenaRewardData::GetArenaRewardData(uint32_t id) {
    return ScoreRows().Get(id);
}

void ArenaRewardData::Clear() {
    ScoreRows().Clear();
}

const Game::CSVBindings<RankRewardData>& RankRewardData::Bindings() {
    using R = RankRewardData;
    static const Game::CSVBindings<R> bindings = {
        {"RankID", &R::id},
        {"RewardRes", &R::rewardRes},
        {"RankReward", &R::RewardRes},
    };
    return bindings;
}

std::shared_ptr<const RankRewardData> RankRewardData::GetRankRewardData(uint32_t rank) {
    return RankRows().Get(rank);
}

std::shared_ptr<const RankRewardData> RankRewardData::GetRankRewardDataEX(uint32_t rank) {
    const std::vector<uint32_t> ends = RewardedEnds();
    const auto k = BracketOf(ends, rank);
    return k ? RankRows().Get(ends[*k]) : nullptr;
}

uint32_t RankRewardData::GetRankMin(uint32_t rank) {
    const auto around = IdsAround(rank);
    return around ? around->first : 0;
}

uint32_t RankRewardData::GetRankMax(uint32_t rank) {
    const auto around = IdsAround(rank);
    return around ? around->second - 1 : 0;
}

uint32_t RankRewardData::GetRankRewardLastKey() {
    const std::vector<uint32_t> ends = RewardedEnds();
    return ends.empty() ? 0 : ends.back();
}

void RankRewardData::Clear() {
    RankRows().Clear();
}

}  // namespace Zel::Arena::Model
