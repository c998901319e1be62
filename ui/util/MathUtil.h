#pragma once

#include <cstdint>
#include <vector>

namespace Zel::UI {

class MathUtil {
public:
    // `count` distinct integers of [min, max) drawn with the engine's random source, in the order drawn;
    // nothing when min >= max, count <= 0 or the range holds fewer than count values.
    static std::vector<int32_t> Random(int32_t min, int32_t max, int32_t count);
    // How far `current` is towards `target`, for a progress bar; a zero target counts as reached rather than
    // dividing by it.
    static float ProgressRatio(uint64_t current, uint64_t target);
};

}  // namespace Zel::UI
