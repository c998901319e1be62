#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "economy/sevendays/SevenDayType.h"
#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::SevendaysAward::Model {

// A row of "config/sevenpreview": the login and goal rewards of a day not yet reached. Key = day + 7 x the
// event's index (SevendaysAwardProxy::GetCurIndex).
class SevendaysPreviewData {
public:
    static constexpr const char* PATH = "config/sevenpreview";
    static constexpr const char* KEY = "Day";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const SevendaysPreviewData>>&
    GetAllSevendaysPreviewData();
    static std::shared_ptr<const SevendaysPreviewData> GetSevendaysPreviewData(uint32_t sevendaysID,
                                                                               View::SevenDayType viewType);
    static std::vector<std::shared_ptr<const SevendaysPreviewData>> GetAllSevendaysAward();
    static void Clear();
    static const Game::CSVBindings<SevendaysPreviewData>& Bindings();

    // The "Signreward" and "Taskreward" cells go in through these.
    void signReward(std::string_view cell);
    void taskreward(std::string_view cell);

    uint32_t day = 0;
    std::vector<Game::GameResData> signRewards;
    std::vector<Game::GameResData> taskrewards;
};

}  // namespace Zel::SevendaysAward::Model
