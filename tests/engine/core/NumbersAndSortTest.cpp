/*
 * Checks numeric conversions and guarded arithmetic on edge inputs, then the sort helper. The sort
 * is tried with a consistent comparator, where ties must keep their order, and with contradictory
 * ones, where the order is open but the contents must survive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/Numbers.h"
#include "engine/SafeSort.h"

using namespace Engine;

TEST(NumbersTest, ConversionsBehaveAsTheRulesExpect) {
    struct Case {
        double in;
        int truncated;
        int rounded;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Truncation drops toward
    // zero, so -3.7 gives -3, and 1e20 saturates.
    const Case cases[] = {{2.5, 2, 2},    {3.5, 3, 4},     {-2.5, -2, -2},
                          {-3.7, -3, -4}, {0.49999, 0, 0}, {1e20, INT32_MAX, INT32_MAX}};
    for (const Case& c : cases) {
        EXPECT_EQ(Numbers::Truncate<int32_t>(c.in), c.truncated) << c.in;
        EXPECT_EQ(Numbers::RoundToInt<int32_t>(c.in), c.rounded) << c.in;
    }
    EXPECT_EQ(Numbers::Truncate<int32_t>(std::nan("")), 0);
    EXPECT_EQ(Numbers::SubtractFloorZero<uint32_t>(3, 5), 0u);
    EXPECT_EQ(Numbers::SubtractFloorZero<int>(5, 3), 2);
    EXPECT_EQ(Numbers::WrapSub(0u, 1u), 4294967295u);
    EXPECT_EQ(Numbers::SafeDiv(10, 0, -1), -1);
    // The true quotient, 2147483648, is one above the largest int, so the result is clamped.
    EXPECT_EQ(Numbers::SafeDiv(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(Numbers::SafeDiv(1.0f, 0.0f), 0.0f);
}

TEST(SafeSortTest, StableForConsistentComparators) {
    std::vector<std::pair<int, char>> v{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}};
    SafeSort(v, [](auto& a, auto& b) { return a.first < b.first; });
    EXPECT_EQ(v, (std::vector<std::pair<int, char>>{{0, 'e'}, {1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
}

TEST(SafeSortTest, InconsistentComparatorsStayInBoundsAndKeepEveryElement) {
    std::mt19937 gen(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<int> v(200);
        for (int i = 0; i < 200; ++i) v[i] = i;
        // A comparator that answers at random, and one that says "less" both ways.
        SafeSort(v, [&](int, int) { return gen() % 2 == 0; });
        SafeSort(v, [](int, int) { return true; });
        std::vector<int> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        // The sorted copy matches 0 to 199 only if no element was lost or duplicated.
        for (int i = 0; i < 200; ++i) ASSERT_EQ(sorted[i], i);
    }
}
