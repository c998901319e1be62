#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule about `center` along one of its object's axes (`direction` 0 x, 1 y, 2 z; upright by default):
// `height` end to end, caps of `radius`. A height below twice the radius gives a sphere.
class CapsuleCollider final : public Collider {
    ZEL_COMPONENT(CapsuleCollider)

public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    // The world ends of the capsule's core segment and its world radius.
    void WorldSegment(Vector3& a, Vector3& b, float& r) const;
    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace Engine
