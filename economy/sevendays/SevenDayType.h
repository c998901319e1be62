#pragma once

#include <cstdint>

namespace Zel::SevendaysAward::View {

// The kind of a seven-day event: the server's own, or the first to fourth personal window open for the
// character (positions in SevendaysAwardProxy::GetIndividualityList).
enum class SevenDayType : int32_t {
    Server = 0,
    IndividualityOne = 1,
    IndividualityTwo = 2,
    IndividualityThree = 3,
    IndividualityFour = 4,
};

inline constexpr int32_t SevenDayKindCount = 5;

inline bool IsIndividuality(SevenDayType type) {
    return static_cast<int32_t>(type) >= 1 && static_cast<int32_t>(type) <= 4;
}

}  // namespace Zel::SevendaysAward::View
