#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/activity/IClientActivityInfo.h"
#include "game/GameResData.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Activity::Model {

// The lots and past winners of an auction lottery activity. Lot i: values[i] places, everyValues[i] places a
// player may hold, rewards[i] the prize, values2[i] the price of a place.
class ActivityLotteryInfo final : public IClientActivityInfo {
public:
    static constexpr uint32_t WordWinnerName = 137000312;
    static constexpr double ForceRefreshSeconds = 5.0;

    struct LotteryInfo {
        std::vector<Protocol::ClientSource> rewards;
        std::vector<Protocol::ClientSource> costs;
        uint32_t totalNum = 0;
        uint32_t buyLimit = 0;
        uint32_t rewardsValue = 0;  // getTimes[i]; the view does not show it
        uint32_t joinedNum = 0;
        uint32_t myBuyNum = 0;
        bool myWin = false;

        void AddMyBuyNum(uint32_t n) {
            myBuyNum += n;
            joinedNum += n;
        }
        void SetTotalNumFull() { joinedNum = totalNum; }
        void SetMyBuyNumFull() { myBuyNum = buyLimit; }
        void UpdateNums(uint32_t jNum, uint32_t bNum, uint32_t win) {
            joinedNum = jNum;
            myBuyNum = bNum;
            myWin = win != 0;
        }
    };

    struct WinnerInfo {
        std::string fullName;
        uint32_t photo = 0;
        std::string reward;
    };

    void InitInfo(const Protocol::ClientActivity& data) override;
    // [num, buyNum, win, info] of the list reply: vectors of uint32, then a vector of AuctionInfo.
    void UpdateInfo(const std::vector<std::any>& values) override;
    // [index, added] and optionally a lot-full flag and an own-limit flag (uint8).
    void UpdateSpecificItem(const std::vector<std::any>& values) override;

    std::optional<Game::GameResData> Reward(int i) const;
    std::optional<Game::GameResData> Cost(int i) const;
    uint32_t TotalNum(int i) const;
    uint32_t BuyLimit(int i) const;
    uint32_t JoinedNum(int i) const;
    uint32_t RewardsValue(int i) const;
    uint32_t MyBuyNum(int i) const;
    bool IsMyWin(int i) const;
    uint32_t RemainNum(int i) const;
    int ChildCount() const { return infos ? static_cast<int>(infos->size()) : 0; }
    bool ShouldForceRefresh() const;

    int WinnerCount() const { return winners ? static_cast<int>(winners->size()) : 0; }
    std::string FullName(int index) const;
    uint32_t Photo(int index) const;
    std::string WinReward(int index) const;

private:
    const LotteryInfo* Lot(int i) const;
    const WinnerInfo* Winner(int index) const;

    std::optional<std::vector<LotteryInfo>> infos;
    std::optional<std::vector<WinnerInfo>> winners;
    double prevRefreshTime = 0;
    bool refreshed = false;
};

}  // namespace Zel::Activity::Model
