#pragma once

#include <cmath>

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere about `center`; its radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
    ZEL_COMPONENT(SphereCollider)

public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 worldCenter() const { return gameObject()->TransformPoint(center); }
    float worldRadius() const { return std::fabs(radius) * ScaleOf(7); }
    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

    // The first entry of a ray into a sphere at distance > 0; false from inside.
    static bool RaySphere(const Ray& ray, Vector3 c, float r, float& t);
};

}  // namespace Engine
