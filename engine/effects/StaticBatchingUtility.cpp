/*
 * Records combined roots in a per-thread list of weak references and answers queries by walking up
 * the parents; no geometry is merged.
 */
#include "engine/effects/StaticBatchingUtility.h"

#include <algorithm>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Engine {

namespace {
std::vector<Ref<SceneObject>>& Roots() {
    static thread_local std::vector<Ref<SceneObject>> roots;
    return roots;
}
}  // namespace

void StaticBatchingUtility::Combine(SceneObject* staticBatchRoot) {
    if (!staticBatchRoot)
        return;
    auto& roots = Roots();
    // Roots of scenes that have gone are dropped as new ones come.
    std::erase_if(roots, [](const Ref<SceneObject>& r) { return !r; });
    // An object at or under a listed root is already covered, so it is not listed again.
    if (!IsCombined(staticBatchRoot))
        roots.emplace_back(staticBatchRoot);
}

bool StaticBatchingUtility::IsCombined(const SceneObject* object) {
    // The walk starts at the object itself, so a root counts as combined; null gives false.
    for (const SceneObject* o = object; o; o = o->parent())
        if (std::any_of(Roots().begin(), Roots().end(),
                        [o](const Ref<SceneObject>& r) { return r.get() == o; }))
            return true;
    return false;
}

}  // namespace Engine
