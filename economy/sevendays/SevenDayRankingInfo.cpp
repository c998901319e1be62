/*
 * Holds one contest day's timing, the player's standing and the reward states. SetData must come
 * first: it derives the windows from the row and the merge day and resets all else. UpdateInfo
 * then takes the server's rank and received list, and UpdateRewards only ever raises a state, so
 * nothing but SetData takes one back to 0.
 */
#include "economy/sevendays/SevenDayRankingInfo.h"

#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::SevenDayRanking::Model {

namespace {
constexpr int64_t Day = 86400, Minute = 60;
int64_t LocalNow() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() + int64_t{game->ServerTimezone()} * 3600 : 0;
}
}  // namespace

void SevenDayRankingInfo::SetData(std::shared_ptr<const SevenDayRankingData> data) {
    mData = std::move(data);
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t mergeDay = game ? game->LastMergeDay() : 0;
    const int64_t day = mData ? mData->day : 0;
    // Day 3 begins at mergeDay + 172800 and ends at mergeDay + 259140, which is 23:59 of that same
    // day.
    mEventBeginDay = mergeDay + (day - 1) * Day;
    mEventEndDay = mergeDay + day * Day - Minute;
    mRewardEndDay = mergeDay + int64_t{mData ? mData->endTime : 0} * Day - Minute;
    availableRewardIndex.assign(SevenDayRankingData::RankedTierCount + 1, 0);
    availableRewardIndex.back() = 1;  // the base reward
    myRank = NoTier;
    myRanking = 0;
    rank1PlayerName.reset();
}

void SevenDayRankingInfo::UpdateInfo(const Protocol::ServerCompareInfo& info) {
    rank1PlayerName = info.first_rank_charname();
    myRanking = info.my_rank();
    myRank = NoTier;
    // The first tier whose last rank reaches the player's wins: with last ranks 1, 3 and 10, rank
    // 3 gives index 1. A tier without a range counts as 0 and can't match.
    if (mData && info.my_rank() != 0)
        for (int32_t t = 0; t < SevenDayRankingData::RankedTierCount; ++t)
            if (mData->RangeOf(t + 1) >= info.my_rank()) {
                myRank = t;
                break;
            }
    const std::vector<uint32_t> got(info.get_reward_indexs().begin(), info.get_reward_indexs().end());
    UpdateRewards(&got);
}

void SevenDayRankingInfo::UpdateRewards(const std::vector<uint32_t>* indexes) {
    // Only a 0 becomes 1, so a received reward is not offered again.
    if (myRank >= 0 && myRank < NoTier && static_cast<size_t>(myRank) < availableRewardIndex.size() &&
        availableRewardIndex[static_cast<size_t>(myRank)] == 0)
        availableRewardIndex[static_cast<size_t>(myRank)] = 1;
    if (!indexes)
        return;
    for (uint32_t i : *indexes)
        if (i < availableRewardIndex.size())
            availableRewardIndex[i] = 2;
}

bool SevenDayRankingInfo::HasRewardsToReceive() const {
    for (uint8_t s : availableRewardIndex)
        if (s == 1)
            return true;
    return false;
}

bool SevenDayRankingInfo::InGetRewardDayRange() const {
    const int64_t now = LocalNow();
    return now > mEventEndDay && now <= mRewardEndDay;
}

}  // namespace Zel::SevenDayRanking::Model
