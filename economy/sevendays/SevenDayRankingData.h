#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/EItemUseRestrict.h"
#include "game/GameResData.h"

namespace Zel::SevenDayRanking::Model {

// A row of "config/rankcompare": one day of the merged servers' seven-day contest for one merge count.
// Tiers 1 to 4 cover rank ranges, tier 5 is the base reward; a reward index is the tier number minus one.
class SevenDayRankingData {
public:
    static constexpr const char* PATH = "config/rankcompare";
    static constexpr const char* KEY = "id";
    static constexpr int32_t TierCount = 5, RankedTierCount = 4;

    static void LoadData();
    static std::shared_ptr<const SevenDayRankingData> GetDataById(uint32_t id);
    static const std::vector<std::shared_ptr<const SevenDayRankingData>>* GetDatasByMergeTimes(
        uint32_t times);
    static void Clear();
    static const Game::CSVBindings<SevenDayRankingData>& Bindings();

    void SetRankingRewardsAtRank(int32_t tier, std::string_view cell);
    void SetRankingRangeAtRank(int32_t tier, std::string_view cell);
    void SetRankingConditionAtRank(int32_t tier, std::string_view cell);
    // The tier columns go in through these, each filling its tier of one of the three dictionaries.
    void rank1RewardString(std::string_view cell) { SetRankingRewardsAtRank(1, cell); }
    void rank2RewardString(std::string_view cell) { SetRankingRewardsAtRank(2, cell); }
    void rank3RewardString(std::string_view cell) { SetRankingRewardsAtRank(3, cell); }
    void rank4RewardString(std::string_view cell) { SetRankingRewardsAtRank(4, cell); }
    void rank5RewardString(std::string_view cell) { SetRankingRewardsAtRank(5, cell); }
    void rankRange1(std::string_view cell) { SetRankingRangeAtRank(1, cell); }
    void rankRange2(std::string_view cell) { SetRankingRangeAtRank(2, cell); }
    void rankRange3(std::string_view cell) { SetRankingRangeAtRank(3, cell); }
    void rankRange4(std::string_view cell) { SetRankingRangeAtRank(4, cell); }
    void rewardLimit1String(std::string_view cell) { SetRankingConditionAtRank(1, cell); }
    void rewardLimit2String(std::string_view cell) { SetRankingConditionAtRank(2, cell); }
    void rewardLimit3String(std::string_view cell) { SetRankingConditionAtRank(3, cell); }
    void rewardLimit4String(std::string_view cell) { SetRankingConditionAtRank(4, cell); }
    void rewardLimit5String(std::string_view cell) { SetRankingConditionAtRank(5, cell); }
    // The last rank of a tier (1 to 4); 0 when the tier has none.
    uint32_t RangeOf(int32_t tier) const;

    uint32_t id = 0;
    int32_t day = 0;
    uint32_t serverMergeTimes = 0;
    uint32_t eventNameId = 0;
    uint32_t type = 0;
    uint32_t endTime = 0;
    uint32_t maxDisplayRank = 0;
    int32_t showHeroId = 0;
    std::map<int32_t, std::vector<Game::GameResData>> rankingRewards;
    std::map<int32_t, uint32_t> rankingRange;
    std::map<int32_t, std::pair<Game::EItemUseRestrict, uint32_t>> receiveRewardCondition;
};

}  // namespace Zel::SevenDayRanking::Model
