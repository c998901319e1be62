/*
 * Reduces the capsule to a world segment and a radius, from which both the bounds and the ray test
 * start. Raycast rejects a start inside, then tries the side of the cylinder around the segment,
 * and falls back to the two cap spheres when the side gives no entry.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/SphereCollider.h"

namespace Engine {

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& r) const {
    int axis = std::clamp(direction, 0, 2);
    Vector3 e{axis == 0 ? 1.0f : 0, axis == 1 ? 1.0f : 0, axis == 2 ? 1.0f : 0};
    // The radius scales with the two axes across the capsule: axis 1 gives 7 & ~2 = 5, so x and z.
    int others = 7 & ~(1 << axis);
    r = std::fabs(radius) * ScaleOf(others);
    // The core segment in world units, so that a scaled capsule keeps round caps.
    float along = std::fabs(height) * 0.5f * ScaleOf(1 << axis);
    // Height 2 and radius 0.5 at scale 1 leave 1 - 0.5 = 0.5 on either side of the centre; at 0
    // both ends meet.
    float half = std::max(0.0f, along - r);
    Vector3 c = gameObject()->TransformPoint(center);
    Vector3 dir = gameObject()->TransformDirection(e).normalized();
    a = c - dir * half;
    b = c + dir * half;
}

Bounds CapsuleCollider::bounds() const {
    Vector3 a, b;
    float r = 0;
    WorldSegment(a, b, r);
    Vector3 rr{r, r, r};
    Bounds out = Bounds::FromMinMax(a - rr, a + rr);
    out.Encapsulate(b - rr);
    out.Encapsulate(b + rr);
    return out;
}

bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 a, b;
    float r = 0;
    WorldSegment(a, b, r);
    if (r <= 0)
        return false;
    Vector3 ba = b - a, oa = ray.origin - a, d = ray.direction;
    float baba = Vector3::Dot(ba, ba);
    // From inside: no hit.
    float s = baba > 0 ? std::clamp(Vector3::Dot(oa, ba) / baba, 0.0f, 1.0f) : 0.0f;
    if ((ray.origin - (a + ba * s)).sqrMagnitude() <= r * r)
        return false;

    float best = -1;
    Vector3 normal;
    if (baba > 1e-12f) {
        float bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa), rdoa = Vector3::Dot(d, oa),
              oaoa = Vector3::Dot(oa, oa);
        // Quadratic for the infinite cylinder, multiplied through by baba, with qb as half the
        // linear term. It relies on d having length 1.
        float qa = baba - bard * bard, qb = baba * rdoa - baoa * bard,
              qc = baba * oaoa - baoa * baoa - r * r * baba;
        float h = qb * qb - qa * qc;
        if (qa > 1e-12f && h >= 0) {
            float t = (-qb - std::sqrt(h)) / qa;
            float y = baoa + t * bard;
            // y / baba is the position along the segment, so this accepts hits between the ends.
            // The capsule lies inside the infinite cylinder, so no cap can be entered earlier.
            if (t > 0 && y > 0 && y < baba) {
                best = t;
                normal = (oa + d * t - ba * (y / baba)) / r;
            }
        }
    }
    if (best < 0) {
        for (Vector3 cap : {a, b}) {
            float t = 0;
            if (SphereCollider::RaySphere(ray, cap, r, t) && (best < 0 || t < best)) {
                best = t;
                normal = (ray.GetPoint(t) - cap) / r;
            }
        }
    }
    if (best < 0 || best > maxDistance)
        return false;
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    hit.normal = normal.normalized();
    hit.collider = const_cast<CapsuleCollider*>(this);
    return true;
}

}  // namespace Engine
