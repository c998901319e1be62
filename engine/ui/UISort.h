#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

// Stable merge sort driven by a C#-style comparison (negative: a before b). It is safe for any comparison,
// consistent or not: every call sees two valid elements, and the sort always ends. An element moves before an
// earlier one only when the comparison says it must, so equal elements keep their order.
template <class T, class Compare>
void UIStableSort(std::vector<T>& items, Compare compare) {
    const size_t n = items.size();
    if (n < 2)
        return;
    std::vector<T> buffer(items);
    std::vector<T>* from = &items;
    std::vector<T>* to = &buffer;
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            size_t mid = lo + width < n ? lo + width : n;
            size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                if (compare((*from)[j], (*from)[i]) < 0)
                    (*to)[k++] = (*from)[j++];
                else
                    (*to)[k++] = (*from)[i++];
            }
            while (i < mid) (*to)[k++] = (*from)[i++];
            while (j < hi) (*to)[k++] = (*from)[j++];
        }
        std::swap(from, to);
    }
    if (from != &items)
        items = *from;
}

}  // namespace Engine
