#pragma once

#include <algorithm>

#include "engine/Vector.h"

namespace Engine {

class SceneObject;

// An axis-aligned box in some object's local space (UI content bounds, collider fitting).
struct UIBounds {
    Vector3 min;
    Vector3 max;
    bool empty = true;  // nothing was encapsulated yet

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    void Encapsulate(Vector3 p) {
        if (empty) {
            min = max = p;
            empty = false;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    bool Contains2D(Vector3 p) const {
        return !empty && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }

    // Bounds of every enabled widget under `content` (itself included), in the local space of `relativeTo`.
    // Inactive objects count only when asked. Empty bounds sit at content's position.
    static UIBounds Relative(const SceneObject* relativeTo, const SceneObject* content,
                             bool considerInactive = false);
};

}  // namespace Engine
