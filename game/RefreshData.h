#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/ERefershType.h"

namespace Zel::Game {

// A row of "config/refresh": the successive prices of a daily counter.
class RefreshData {
public:
    static constexpr const char* PATH = "config/refresh";
    static constexpr const char* KEY = "RefreshType";

    // The row of a counter; null (logged "can not find id:" and the id) when missing.
    static std::shared_ptr<const RefreshData> GetRefreshData(uint32_t type);
    static std::shared_ptr<const RefreshData> GetRefreshData(ERefershType type) {
        return GetRefreshData(static_cast<uint32_t>(type));
    }
    // The price at a count of a counter's row; 0 when the row is missing.
    static uint32_t GetrefreshValueArrByIndex(ERefershType type, size_t index);
    static void Clear();
    static const CSVBindings<RefreshData>& Bindings();

    // The value at `index`; an index at or past the end gives the last value (0 for an empty list).
    uint32_t GetrefreshValueArrByIndex(size_t index) const;

    uint32_t refreshType = 0;               // RefreshType
    std::vector<uint32_t> refreshValueArr;  // RefreshValue, separated by ";"
};

}  // namespace Zel::Game
