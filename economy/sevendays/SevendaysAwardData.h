#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::SevendaysAward::Model {

// A row of "config/sevenday": one goal, sale offer or purchase of a seven-day event.
class SevendaysAwardData {
public:
    static constexpr const char* PATH = "config/sevenday";
    static constexpr const char* KEY = "ID";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const SevendaysAwardData>>&
    GetSevendaysAwardDataDic();
    static std::shared_ptr<const SevendaysAwardData> GetSevendaysAwardData(uint32_t sevendaysID);
    static std::vector<std::shared_ptr<const SevendaysAwardData>> GetAllSevendaysAward();
    // The rows of a tab and event type id that the player's VIP level may see, in table order.
    static std::vector<std::shared_ptr<const SevendaysAwardData>> GetSevendaysAwardDataByTabId(
        uint32_t tabId, int32_t typeId);
    static void Clear();
    static const Game::CSVBindings<SevendaysAwardData>& Bindings();
    // The "VipLv" cell split on ";" with empty items kept, so an empty cell gives one empty item.
    static std::vector<std::string> SplitVipLevels(std::string_view cell);

    // An empty first item means every VIP level.
    bool VisibleToVip(uint32_t vipLevel) const;

    // The "Award" and "VipLv" cells go in through these.
    void award(std::string_view cell);
    void vipLv(std::string_view cell) { vipLvs = SplitVipLevels(cell); }

    uint32_t sevendaysAwardId = 0;
    uint32_t sevendaysAwardUIWord = 0;
    uint32_t sevendaysAwardType = 0;
    uint32_t tabId = 0;
    uint32_t startTime = 0;
    uint32_t overTime = 0;
    uint32_t achieveId = 0;
    uint64_t num = 0;
    std::vector<Game::GameResData> awards;
    uint32_t functionId = 0;
    uint32_t functionTargetVal = 0;
    std::vector<std::string> vipLvs{""};
    uint32_t SingleID = 0;
    uint32_t Discount = 0;
};

}  // namespace Zel::SevendaysAward::Model
