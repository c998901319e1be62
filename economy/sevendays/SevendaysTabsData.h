#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"

namespace Zel::SevendaysAward::Model {

// A row of "config/seven": one tab of one day of a seven-day event. The table has no key; lookups scan it in
// file order.
class SevendaysTabsData {
public:
    static constexpr const char* PATH = "config/seven";

    static const std::vector<std::shared_ptr<const SevendaysTabsData>>& GetSevendaysTabsData();
    static std::shared_ptr<const SevendaysTabsData> GetSevendaysTabsData(uint32_t dayID, uint32_t tabId,
                                                                         int32_t typeId);
    static std::shared_ptr<const SevendaysTabsData> GetSevendaysTabsDataByTabId(uint32_t tabId,
                                                                                int32_t typeId);
    static std::vector<std::shared_ptr<const SevendaysTabsData>> GetSevendaysDataByDay(uint32_t dayID,
                                                                                       int32_t typeId);
    static void Clear();
    static const Game::CSVBindings<SevendaysTabsData>& Bindings();

    uint32_t tabId = 0;
    uint32_t dayId = 0;
    uint32_t tabNameUIWord = 0;
    uint32_t typeID = 0;
};

}  // namespace Zel::SevendaysAward::Model
