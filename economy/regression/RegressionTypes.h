#pragma once

#include <cstdint>

namespace Zel::Regression::Model {

// The returning-player event's vertical tabs (a task's first tab).
enum class ERegressionVType : uint32_t {
    None = 0,
    Shop = 1,
    Exp = 2,
    Welfare = 3,
    Privilege = 4,
    Charge = 5
};

// What a vertical tab holds below it.
enum class ERegressionTabHType : uint32_t { None = 0, Text = 1, NormalTab = 2, PrivilegeTab = 3 };

// A task's status as the server reports it.
enum class EReturnTaskStatus : uint32_t { Unfinished = 0, Claimable = 1, Claimed = 2 };

}  // namespace Zel::Regression::Model
