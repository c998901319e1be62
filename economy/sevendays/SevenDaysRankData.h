/*
 * Describes one ranking row and the static lookups that fetch such rows by day. Rows are handed
 * out as shared pointers to const, so a holder can read but not change them, and a row still held
 * stays alive after Clear.
 */
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::SevendaysAward::Model {

// A row of "config/seven_compare": the ranking of a day of the server's seven-day event.
class SevenDaysRankData {
public:
    static constexpr const char* PATH = "config/seven_compare";
    // The key column is the day, so the sevendaysID passed to GetSevendaysAwardData is a day
    // number, the same value as the row's day field.
    static constexpr const char* KEY = "Day";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const SevenDaysRankData>>&
    GetSevendaysRankDataDic();
    static std::shared_ptr<const SevenDaysRankData> GetSevendaysAwardData(uint32_t sevendaysID);
    static void Clear();
    static const Game::CSVBindings<SevenDaysRankData>& Bindings();

    const std::vector<Game::GameResData>& GetRank1Reward() const { return reward1List; }
    const std::vector<Game::GameResData>& GetRank2Reward() const { return reward2List; }
    const std::vector<Game::GameResData>& GetRank3Reward() const { return reward3List; }

    uint32_t day = 0;
    uint32_t tabName = 0;
    uint32_t type = 0;  // 3 star mark, 4 guild ranking, 7 VIP ranking
    uint32_t desId = 0;
    uint32_t supplementaryWords = 0;
    std::vector<Game::GameResData> reward1List, reward2List, reward3List;
};

}  // namespace Zel::SevendaysAward::Model
