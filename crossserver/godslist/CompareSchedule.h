#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/log/MDebug.h"

namespace Zel::GodList::Model {

// What the competition calendar picks for a moment: the day, the loop, the task competitions that run (the
// first of them apart), the ranked competition that runs and the one whose reward window is open.
template <class Row>
struct CompareSchedule {
    using Ptr = std::shared_ptr<const Row>;
    int32_t nowDay = 0;
    uint32_t LoopNum = 0;
    bool isTheLastLoopDay = false;
    Ptr FirstCompare, ThisCompare, LastCompare;
    std::vector<Ptr> list;
};

// The extent of a competition table: its first loop's last day and its loop length.
struct CompareExtent {
    uint32_t maxDay = 0, loopDay = 0;
};

template <class Row>
CompareExtent ExtentOf(const tsl::ordered_map<uint32_t, std::shared_ptr<const Row>>& rows) {
    CompareExtent e;
    for (const auto& [id, row] : rows) {
        e.maxDay = std::max(e.maxDay, row->timeEnd);
        e.loopDay = std::max(e.loopDay, row->loopDays);
    }
    return e;
}

inline bool DayWithin(int64_t day, uint32_t begin, uint32_t end, int64_t shift) {
    return static_cast<int64_t>(begin) + shift <= day && day <= static_cast<int64_t>(end) + shift;
}

// The calendar of a competition table at `seconds` after its opening instant. Day 1 begins at the opening
// itself; past the first loop the rows repeat every loop length, rows without a loop only in the first one.
template <class Row>
CompareSchedule<Row> RunCompareSchedule(const tsl::ordered_map<uint32_t, std::shared_ptr<const Row>>& rows,
                                        CompareExtent e, int64_t seconds, const char* table) {
    constexpr uint32_t RankedType = 2;
    CompareSchedule<Row> s;
    const int64_t day = seconds / 86400 + 1;
    s.nowDay = static_cast<int32_t>(std::clamp<int64_t>(day, INT32_MIN, INT32_MAX));
    if (day > static_cast<int64_t>(e.maxDay)) {
        if (e.loopDay == 0) {
            // A table without a loop length has nothing past its first loop.
            if (!rows.empty())
                GameBase::MDebug::LogError(std::string(table) +
                                           ": no row has loopDays, nothing runs past day " +
                                           std::to_string(e.maxDay));
            return s;
        }
        const int64_t loop = e.loopDay;
        s.isTheLastLoopDay = ((day - 1) - static_cast<int64_t>(e.maxDay)) % loop == 0;
        s.LoopNum = static_cast<uint32_t>((day - static_cast<int64_t>(e.maxDay) + loop - 1) / loop);
    }
    const int64_t shift = static_cast<int64_t>(s.LoopNum) * e.loopDay;
    for (const auto& [id, row] : rows) {
        if (DayWithin(day, row->timeBegin, row->timeEnd, shift)) {
            if (s.LoopNum >= 1 && row->loopDays == 0)
                continue;  // a first-loop-only row
            if (row->type == RankedType) {
                s.ThisCompare = row;
            } else {
                if (!s.FirstCompare)
                    s.FirstCompare = row;
                s.list.push_back(row);
            }
        }
        if (row->type != RankedType)
            continue;
        if (s.isTheLastLoopDay ? row->timeEnd == e.maxDay
                               : DayWithin(day, row->rwdTimeBegin, row->rwdTimeEnd, shift))
            s.LastCompare = row;
    }
    return s;
}

}  // namespace Zel::GodList::Model
