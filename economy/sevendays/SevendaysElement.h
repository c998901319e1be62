#pragma once

#include <cstdint>
#include <string>

namespace Zel::SevendaysAward::Model {

// The server's state of one row of "config/sevenday": status 0 in progress, 1 reached and not claimed, 2
// claimed or bought; step is the progress (for a half-price row non-zero once bought, for purchases the
// quantity bought).
struct SevendaysElement {
    uint32_t index = 0;
    uint32_t status = 0;
    uint64_t step = 0;
};

// The server-wide purchases of one half-price row.
struct HalfSale {
    uint32_t index = 0;
    uint32_t number = 0;
};

// One ranked player of a day's seven-day ranking.
struct SevenDayRankElement {
    uint32_t rank = 0;
    uint64_t charid = 0;
    std::string name;
    uint32_t value = 0;
    uint32_t photo = 0;
    uint32_t level = 0;
};

}  // namespace Zel::SevendaysAward::Model
