#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Engine {

// A stable sort that stays in bounds and terminates for any comparator, including ones that are not a strict
// weak order (comparers taken from game rules sometimes are): bottom-up merge sort with checked indices.
// For a consistent comparator the result is the stable sorted order.
template <class T, class Less>
void SafeSort(std::vector<T>& items, Less less) {
    const size_t n = items.size();
    if (n < 2)
        return;
    std::vector<T> buffer;
    buffer.reserve(n);
    for (size_t width = 1; width < n; width *= 2) {
        buffer.clear();
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            size_t i = lo, j = mid;
            while (i < mid && j < hi) {
                // Take from the right only when it is strictly less: keeps equal elements in order.
                if (less(items[j], items[i]))
                    buffer.push_back(std::move(items[j++]));
                else
                    buffer.push_back(std::move(items[i++]));
            }
            while (i < mid) buffer.push_back(std::move(items[i++]));
            while (j < hi) buffer.push_back(std::move(items[j++]));
        }
        for (size_t k = 0; k < n; ++k) items[k] = std::move(buffer[k]);
    }
}

template <class T>
void SafeSort(std::vector<T>& items) {
    SafeSort(items, [](const T& a, const T& b) { return a < b; });
}

}  // namespace Engine
