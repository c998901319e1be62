#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::CenterCity::Model {

// Level limits of a city by restriction kind (only the level, 1, is tested).
using Limits = std::map<uint32_t, uint32_t>;

// A row of "config/servercitywar": one city of the cross-server city war.
class CenterCityData {
public:
    static constexpr const char* PATH = "config/servercitywar";
    static constexpr const char* KEY = "id";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const CenterCityData>>& GetCenterCityDataDic();
    static std::shared_ptr<const CenterCityData> GetCenterCityData(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<CenterCityData>& Bindings();

    // The costs scaled by the player's highest power: count = ceil(P / D * c), in single precision; a cost of
    // 0 stays 0, and without a divisor the table's counts are kept. Each read also keeps the result in
    // CostResArrChange.
    std::vector<Game::GameResData> CostResArr() const;
    static uint32_t ScaledCost(uint64_t highestPower, uint32_t divisor, uint32_t count);

    // Reads "kind:value;kind:value": the first entry is the lower limit, the second the upper one; empty
    // pieces are skipped, a missing entry gives no limit.
    void ParseLimit(std::string_view cell);

    // The table's cells, written once when the row is read. Cost and ExtraRewardStr read back as "".
    void Cost(std::string_view cell);
    std::string Cost() const { return ""; }
    void ExtraRewardStr(std::string_view cell);
    std::string ExtraRewardStr() const { return ""; }
    void RewardStr(std::string_view cell);
    void Restrict(std::string_view cell) { ParseLimit(cell); }

    uint32_t ID = 0;
    std::string CityPhoto;
    uint32_t StarLV = 0;
    uint32_t CityPosition = 0;
    uint32_t CityTab = 0;
    std::vector<Game::GameResData> CostResArrNoChange;
    std::vector<Game::GameResData> ExtraRewardArr;
    Game::GameResData RewardRes;  // what the city yields per 600 s
    Limits restrictDicMin, restrictDicMax;
    // The last scaled costs; the rows are shared read-only, so the read that rebuilds it may still write it.
    mutable std::vector<Game::GameResData> CostResArrChange;
};

}  // namespace Zel::CenterCity::Model
