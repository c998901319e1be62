#pragma once

#include <algorithm>
#include <vector>

#include "engine/Object.h"

namespace Engine {

// The components an engine service steps each frame, held weakly and kept in the order they joined. Stepping
// walks a copy, so a step may add components (they wait for the next frame) or destroy any of them.
template <class T>
class DrivenList {
public:
    void Add(T* item) {
        if (!item)
            return;
        for (const Ref<T>& r : items_)
            if (r.get() == item)
                return;
        items_.emplace_back(item);
    }

    template <class F>
    void ForEach(F&& step) {
        std::vector<Ref<T>> snapshot = items_;
        for (const Ref<T>& r : snapshot)
            if (T* item = r.get())
                step(item);
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    }

    size_t size() const {
        return static_cast<size_t>(
            std::count_if(items_.begin(), items_.end(), [](const Ref<T>& r) { return bool(r); }));
    }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace Engine
