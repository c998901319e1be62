/*
 * Loads the contest's configuration rows and answers lookups by id or by merge count. Bindings
 * ties the CSV columns to fields and per-tier setters, which parse the reward, range and condition
 * cells. LoadData builds a second index over the loaded table, grouped by merge count, and both
 * getters go through it. Table and index are kept per thread and have to be dropped together,
 * because the index holds rows of the table.
 */
#include "economy/sevendays/SevenDayRankingData.h"

#include <optional>
#include <string>

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::SevenDayRanking::Model {

namespace {
using Row = std::shared_ptr<const SevenDayRankingData>;
Game::ConfigTable<SevenDayRankingData, uint32_t>& mDic() {
    static thread_local Game::ConfigTable<SevenDayRankingData, uint32_t> table(SevenDayRankingData::PATH,
                                                                               SevenDayRankingData::KEY);
    return table;
}
// Empty means "not built", which differs from a built index without rows; LoadData relies on that.
std::optional<std::map<uint32_t, std::vector<Row>>>& mDicByTimes() {
    static thread_local std::optional<std::map<uint32_t, std::vector<Row>>> byTimes;
    return byTimes;
}
}  // namespace

const Game::CSVBindings<SevenDayRankingData>& SevenDayRankingData::Bindings() {
    using R = SevenDayRankingData;
    static const Game::CSVBindings<R> bindings = [] {
        Game::CSVBindings<R> b = {
            {"id", &R::id},
            {"Day", &R::day},
            {"servercombinetime", &R::serverMergeTimes},
            {"Name", &R::eventNameId},
            {"type", &R::type},
            {"Rewardendtime", &R::endTime},
            {"disshowrank", &R::maxDisplayRank},
            {"showhero", &R::showHeroId},
        };
        using Setter = void (R::*)(std::string_view);
        // Tiers count from 1 and these arrays from 0, so tier 2 takes rewards[1],
        // rank2RewardString, for column "Rank2_Reward". If TierCount grows, a setter must be added
        // to both five-entry arrays, or the new slot is a null pointer.
        static constexpr Setter rewards[TierCount] = {&R::rank1RewardString, &R::rank2RewardString,
                                                      &R::rank3RewardString, &R::rank4RewardString,
                                                      &R::rank5RewardString};
        static constexpr Setter limits[TierCount] = {&R::rewardLimit1String, &R::rewardLimit2String,
                                                     &R::rewardLimit3String, &R::rewardLimit4String,
                                                     &R::rewardLimit5String};
        static constexpr Setter ranges[RankedTierCount] = {&R::rankRange1, &R::rankRange2, &R::rankRange3,
                                                           &R::rankRange4};
        for (int32_t t = 1; t <= TierCount; ++t) {
            // The setter is captured by value, because `t` has moved on by the time cells are
            // read.
            b.emplace_back("Rank" + std::to_string(t) + "_Reward",
                           [set = rewards[t - 1]](R& r, std::string_view cell) { (r.*set)(cell); });
            b.emplace_back(
                "Rewardlimit" + std::to_string(t),
                [set = limits[t - 1]](R& r, std::string_view cell) { (r.*set)(cell); }, std::string());
        }
        // Rank ranges have a loop of their own, since they run to RankedTierCount and not to
        // TierCount.
        for (int32_t t = 1; t <= RankedTierCount; ++t)
            b.emplace_back("ranklimit" + std::to_string(t),
                           [set = ranges[t - 1]](R& r, std::string_view cell) { (r.*set)(cell); });
        return b;
    }();
    return bindings;
}

void SevenDayRankingData::SetRankingRewardsAtRank(int32_t tier, std::string_view cell) {
    rankingRewards[tier] = Game::CSVCells::ParseGameResData(cell);
}

void SevenDayRankingData::SetRankingRangeAtRank(int32_t tier, std::string_view cell) {
    // An empty cell is stored as 0, the same value RangeOf gives for a tier without an entry.
    rankingRange[tier] = Game::CSVCells::Trim(cell).empty() ? 0 : Game::CSVCells::Parse<uint32_t>(cell);
}

// Parses "kind:threshold": "3:50" stores kind 3 with threshold 50. A lone "0" stores no entry for
// the tier, while a lone "7" throws because the threshold is missing.
void SevenDayRankingData::SetRankingConditionAtRank(int32_t tier, std::string_view cell) {
    std::vector<std::string_view> parts = Game::CSVCells::Split(cell, ":");
    if (parts.empty() || (parts.size() == 1 && Game::CSVCells::Trim(parts[0]) == "0"))
        return;  // no condition
    if (parts.size() < 2)
        throw std::invalid_argument("Rewardlimit \"" + std::string(cell) + "\" needs a kind and a threshold");
    receiveRewardCondition[tier] = {
        static_cast<Game::EItemUseRestrict>(Game::CSVCells::Parse<uint32_t>(parts[0])),
        Game::CSVCells::Parse<uint32_t>(parts[1])};
}

// Uses find because the method is const and a lookup must not add an entry.
uint32_t SevenDayRankingData::RangeOf(int32_t tier) const {
    auto it = rankingRange.find(tier);
    return it == rankingRange.end() ? 0 : it->second;
}

void SevenDayRankingData::LoadData() {
    // Both must be present: if the table was dropped on its own, the index still holds the old
    // rows and has to be rebuilt.
    if (mDicByTimes() && mDic().Loaded())
        return;
    auto& byTimes = mDicByTimes();
    // Starts from an empty map, so a rebuild cannot list rows twice.
    byTimes.emplace();
    // Gives the cache registry a way to drop this index; the next lookup then builds it again.
    Game::ConfigCacheRegistry::Register(&byTimes, std::string(PATH) + " by merge count",
                                        [] { mDicByTimes().reset(); });
    // Rows with the same merge count share one list, in the table's order: ids 11 and 12 with
    // count 2 both go under key 2.
    for (const auto& [id, row] : mDic().All()) (*byTimes)[row->serverMergeTimes].push_back(row);
}

std::shared_ptr<const SevenDayRankingData> SevenDayRankingData::GetDataById(uint32_t id) {
    LoadData();
    return mDic().Get(id);
}

// Returns null, not an empty list, when no row has this merge count. The pointer leads into the
// index, so it must not be kept across Clear or a rebuild.
const std::vector<std::shared_ptr<const SevenDayRankingData>>* SevenDayRankingData::GetDatasByMergeTimes(
    uint32_t times) {
    LoadData();
    auto it = mDicByTimes()->find(times);
    return it == mDicByTimes()->end() ? nullptr : &it->second;
}

// Drops the index along with the table, so no grouped list outlives its rows; the next getter
// loads both again.
void SevenDayRankingData::Clear() {
    mDicByTimes().reset();
    mDic().Clear();
}

}  // namespace Zel::SevenDayRanking::Model
