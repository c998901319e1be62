#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/sevendays/SevenDayRankingData.h"

namespace Zel::Protocol {
class ServerCompareInfo;
}

namespace Zel::SevenDayRanking::Model {

// The state of one contest day: the first-ranked name, the player's rank and tier, and per reward index 0 not
// earned, 1 earned and not received, 2 received. Times are server-local seconds (UTC plus the zone hours).
class SevenDayRankingInfo {
public:
    static constexpr int32_t NoTier = 4;

    void SetData(std::shared_ptr<const SevenDayRankingData> data);
    void UpdateInfo(const Protocol::ServerCompareInfo& info);
    // Reward indexes beyond the row's are ignored.
    void UpdateRewards(const std::vector<uint32_t>* indexes);
    bool HasRewardsToReceive() const;
    // After 23:59 of the contest day and until 23:59 of the claim's last day, by the server-local clock.
    bool InGetRewardDayRange() const;
    bool IsMyRankingInRange() const { return myRank < NoTier; }

    const std::shared_ptr<const SevenDayRankingData>& Data() const { return mData; }
    int64_t EventBeginDay() const { return mEventBeginDay; }
    int64_t EventEndDay() const { return mEventEndDay; }
    int64_t RewardEndDay() const { return mRewardEndDay; }

    std::optional<std::string> rank1PlayerName;
    uint32_t myRanking = 0;
    int32_t myRank = NoTier;
    std::vector<uint8_t> availableRewardIndex;

private:
    std::shared_ptr<const SevenDayRankingData> mData;
    int64_t mEventBeginDay = 0, mEventEndDay = 0, mRewardEndDay = 0;
};

}  // namespace Zel::SevenDayRanking::Model
