/*
 * Tests a sphere in world space; RaySphere also serves the capsule's caps.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace Engine {

Bounds SphereCollider::bounds() const {
    float r = worldRadius();
    // Bounds takes the full size, hence the diameter.
    return Bounds(worldCenter(), Vector3(r, r, r) * 2.0f);
}

bool SphereCollider::RaySphere(const Ray& ray, Vector3 c, float r, float& t) {
    Vector3 oc = ray.origin - c;
    float b = Vector3::Dot(oc, ray.direction);
    // Solves t*t + 2bt + cc = 0 for a unit direction. Head-on from 5 away at radius 1: b = -5, cc
    // = 24, disc = 1, t = 4.
    float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc <= 0)
        return false;
    float disc = b * b - cc;
    if (disc < 0)
        return false;
    // t is written even when the sphere lies behind and the result is false.
    t = -b - std::sqrt(disc);
    return t > 0;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 c = worldCenter();
    float r = worldRadius();
    float t = 0;
    if (r <= 0 || !RaySphere(ray, c, r, t) || t > maxDistance)
        return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - c).normalized();
    hit.collider = const_cast<SphereCollider*>(this);
    return true;
}

}  // namespace Engine
