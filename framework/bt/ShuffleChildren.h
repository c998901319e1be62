#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace GameBase::BT {

// In place: for each position i, a j drawn from [i, count) by the engine's source, and the two swapped. The
// last position draws too, so the number of draws is the child count.
template <class N>
void ShuffleChildren(std::vector<std::unique_ptr<N>>& children) {
    int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        int j = Engine::Random::Range(i, count);
        std::swap(children[static_cast<size_t>(i)], children[static_cast<size_t>(j)]);
    }
}

}  // namespace GameBase::BT
