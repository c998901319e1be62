#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Vector.h"

namespace Engine {

class Collider;
class SceneObject;

// The nearest hit of a ray cast: where, how far, the surface normal and what was hit.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;

    // The hit collider's object, and its tag ("" when the collider is gone).
    SceneObject* gameObject() const;
    const std::string& tag() const;
};

}  // namespace Engine
