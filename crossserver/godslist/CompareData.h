#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>

#include "crossserver/godslist/CompareSchedule.h"
#include "game/CSVElementAttribute.h"

namespace Zel::GodList::Model {

// A row of "config/compare": one competition of the server's god lists, a tab of tasks or a ranked
// competition with its rank reward window, in days of the first loop since the server opened.
class CompareData {
public:
    static constexpr const char* PATH = "config/compare";
    static constexpr const char* KEY = "CompareId";
    static constexpr uint32_t RankedType = 2;

    using Ptr = std::shared_ptr<const CompareData>;
    using Schedule = CompareSchedule<CompareData>;

    static const tsl::ordered_map<uint32_t, Ptr>& GetCompareDataDic();
    static const Game::CSVBindings<CompareData>& Bindings();
    static void Clear();
    // Recomputes the first loop's last day and the loop length from the rows.
    static void GetMaxDay();
    static uint32_t MaxDay();
    static uint32_t GetLoopDay();
    // The calendar at `seconds` since the server opened.
    static Schedule GetCompareDataListByTime(int64_t seconds);
    static Ptr GetCompareData(uint32_t compareId);
    // The task row paired with a ranked row (same RankID, another id).
    static Ptr GetCompareDataByRankId(const CompareData& row);

    bool isHaveRank() const { return haveRank == 1; }

    uint32_t compareId = 0;
    uint32_t name = 0;
    uint32_t type = 0;
    uint32_t haveRank = 0;
    uint32_t fuctionid = 0;
    uint32_t timeBegin = 0, timeEnd = 0;
    uint32_t rwdTimeBegin = 0, rwdTimeEnd = 0;
    uint32_t RankID = 0;
    uint32_t describe = 0;
    uint32_t loopDays = 0;
};

}  // namespace Zel::GodList::Model
