#pragma once

#include <cstdint>

namespace Zel::UI::Component {

// What the loading views show of a loading: counts of steps done and to do, and the progress between them.
class ILoadingView {
public:
    virtual ~ILoadingView() = default;
    virtual int32_t TotalNum() const = 0;
    // Adds to the current count and sets the progress to current / total.
    virtual void SetCurrNum(int32_t count) = 0;
    // Adds to the total.
    virtual void SetTotalNum(int32_t count) = 0;
    // Both counts and the progress back to 0.
    virtual void Clear() = 0;
};

}  // namespace Zel::UI::Component
