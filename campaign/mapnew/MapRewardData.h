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
    void FDReward(std::vector<Game::GameResData> rewards) { _fdRewardResData = std::move(rewards); }
    void StaticRewards(std::vector<Game::GameResData> rewards) {
        _normalRewardBaseResData = std::move(rewards);
    }
    void ClassicReward(std::vector<Game::GameResData> rewards) {
        _normalRewardItemResData = std::move(rewards);
    }

    // The three arrays, read-only.
    const std::vector<Game::GameResData>& FdRewardResData() const { return _fdRewardResData; }
    const std::vector<Game::GameResData>& NormalRewardBaseResData() const { return _normalRewardBaseResData; }
    const std::vector<Game::GameResData>& NormalRewardItemResData() const { return _normalRewardItemResData; }

    uint32_t rewardID = 0;

private:
    std::vector<Game::GameResData> _fdRewardResData;          // FDReward: the first clear's rewards
    std::vector<Game::GameResData> _normalRewardBaseResData;  // StaticRewards: every win's resources
    std::vector<Game::GameResData> _normalRewardItemResData;  // ClassicReward: the possible drops
};

}  // namespace Zel::MapNew::Model
