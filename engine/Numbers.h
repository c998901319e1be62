#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Engine {

// The number conversions game rules are written against: casts that truncate toward zero (and do not invoke
// undefined behaviour on NaN or out-of-range values), unsigned wrap-around where it is relied on, subtraction
// that stops at zero, rounding of halves to even, and division that refuses a zero divisor.
namespace Numbers {

// Float to integer as a cast does: toward zero. NaN gives 0; values beyond the range saturate.
template <class I>
I Truncate(double v) {
    static_assert(std::is_integral_v<I>);
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    if (v <= static_cast<double>(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    return static_cast<I>(v);
}

// Halves to even, as Math.Round does by default: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
inline double RoundHalfEven(double v) {
    double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5)
        r = 2.0 * std::round(v / 2.0);
    return r;
}
template <class I>
I RoundToInt(double v) {
    return Truncate<I>(RoundHalfEven(v));
}

// a - b, never below zero.
template <class T>
T SubtractFloorZero(T a, T b) {
    return a > b ? static_cast<T>(a - b) : T{0};
}

// Unsigned arithmetic that wraps, spelled out where a rule relies on it.
inline uint32_t WrapAdd(uint32_t a, uint32_t b) {
    return a + b;
}
inline uint32_t WrapSub(uint32_t a, uint32_t b) {
    return a - b;
}

// a / b with a fallback when b is zero (values from tables, servers and players are not trusted).
template <class T>
T SafeDiv(T a, T b, T fallback = T{0}) {
    if (b == T{0})
        return fallback;
    if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        if (a == std::numeric_limits<T>::min() && b == T{-1})
            return std::numeric_limits<T>::max();
    return a / b;
}

}  // namespace Numbers
}  // namespace Engine
