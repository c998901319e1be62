#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::MapNew::Model {

// A row of "config/mapreward": the first-clear rewards, the base resources of every win and the possible
// drops.
class MapRewardData {
public:
    static constexpr const char* PATH = "config/mapreward";
    static constexpr const char* KEY = "RewardID";

    static std::shared_ptr<const MapRewardData> GetMapRewardData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const MapRewardData>>& GetMapRewardDataDic();
    static void Clear();
    static const Game::CSVBindings<MapRewardData>& Bindings();

    // The base resources followed by the item drops.
    std::vector<Game::GameResData> GetNormalDropResList() const;

    // The reward columns: writing a list fills its array.
    void FDReward(std::vector<Game::GameResData> rewards) { fdRewardResData = std::move(rewards); }
    // The first clear's rewards, as the views read them.
    const std::vector<Game::GameResData>& FdRewardResData() const { return fdRewardResData; }
    void StaticRewards(std::vector<Game::GameResData> rewards) {
        normalRewardBaseResData = std::move(rewards);
    }
    void ClassicReward(std::vector<Game::GameResData> rewards) {
        normalRewardItemResData = std::move(rewards);
    }

    uint32_t rewardID = 0;
    std::vector<Game::GameResData> fdRewardResData;          // FDReward: the first clear's rewards
    std::vector<Game::GameResData> normalRewardBaseResData;  // StaticRewards: every win's resources
    std::vector<Game::GameResData> normalRewardItemResData;  // ClassicReward: the possible drops
};

}  // namespace Zel::MapNew::Model
