#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/ConfigTable.h"
#include "game/GameResData.h"

namespace Zel::Game {

// A row of "config/onlinereward": the seconds online a prize needs and what it gives.
class OnlineRewardData {
public:
    static constexpr const char* PATH = "config/onlinereward";
    static constexpr const char* KEY = "id";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const OnlineRewardData>>&
    GetOnlineRewardDataDic();
    // The row of an id, or null.
    static std::shared_ptr<const OnlineRewardData> GetGetOnlineRewardData(uint32_t id);
    static void Clear();
    // Every online gift of the table taken: the player's list holds at least one per row and each is got.
    static bool AllOnlinePrizesGot();
    static const CSVBindings<OnlineRewardData>& Bindings();

    uint32_t id = 0;                      // id
    uint32_t onlineTime = 0;              // OnlineTime: seconds online needed
    std::vector<GameResData> prizeArray;  // OnlinePrize

    // The "OnlinePrize" cell: entries "type:subId:count" joined by ";" become prizeArray.
    void onlinePrize(std::string_view cell);

private:
    // The rows by id, read on first use.
    static thread_local ConfigTable<OnlineRewardData, uint32_t> onlineRewardDataDic;
};

}  // namespace Zel::Game
