#include "ui/util/MathUtil.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"

namespace Zel::UI {

std::vector<int32_t> MathUtil::Random(int32_t min, int32_t max, int32_t count) {
    std::vector<int32_t> out;
    if (min >= max || count <= 0)
        return out;
    const int64_t size = int64_t{max} - min;
    if (size < count)
        return out;
    // A partial shuffle of the range: each pick is drawn from the values not yet picked. Large ranges keep
    // only the swapped entries.
    std::vector<std::pair<int64_t, int64_t>> swapped;  // index -> value, for indices moved so far
    auto valueAt = [&](int64_t index) {
        for (const auto& [i, v] : swapped)
            if (i == index)
                return v;
        return index;
    };
    auto setAt = [&](int64_t index, int64_t value) {
        for (auto& [i, v] : swapped)
            if (i == index) {
                v = value;
                return;
            }
        swapped.emplace_back(index, value);
    };
    out.reserve(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k) {
        const int64_t j =
            k + Engine::Random::Range(0, static_cast<int>(std::min<int64_t>(size - k, INT32_MAX)));
        const int64_t picked = valueAt(j);
        setAt(j, valueAt(k));
        out.push_back(static_cast<int32_t>(min + picked));
    }
    return out;
}

float MathUtil::ProgressRatio(uint64_t current, uint64_t target) {
    return target == 0 ? 1.0f
                       : static_cast<float>(static_cast<double>(current) / static_cast<double>(target));
}

}  // namespace Zel::UI
