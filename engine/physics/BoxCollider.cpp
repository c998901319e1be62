/*
 * Gives a box its world bounds and its ray test. bounds() carries the corners into world space,
 * while Raycast carries the ray into the box's space, where the faces line up with the axes and
 * three slab tests suffice. Distance and point are then taken from the world ray.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

namespace Engine {

Bounds BoxCollider::bounds() const {
    Matrix4x4 m = gameObject()->localToWorldMatrix();
    Vector3 h = size * 0.5f;
    Bounds b(m.MultiplyPoint3x4(center), {});
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                       center.z + ((i & 4) ? h.z : -h.z)};
        b.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return b;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // In the box's own space the ray keeps its world parameter: o + t d maps to O + t D.
    Matrix4x4 inv = gameObject()->worldToLocalMatrix();
    Vector3 o = inv.MultiplyPoint3x4(ray.origin);
    // Left unnormalised: rescaling d would turn tNear into a local length that cannot be compared
    // with maxDistance.
    Vector3 d = inv.MultiplyVector(ray.direction);
    float lo[3] = {center.x - std::fabs(size.x) * 0.5f, center.y - std::fabs(size.y) * 0.5f,
                   center.z - std::fabs(size.z) * 0.5f};
    float hi[3] = {center.x + std::fabs(size.x) * 0.5f, center.y + std::fabs(size.y) * 0.5f,
                   center.z + std::fabs(size.z) * 0.5f};
    float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z};
    float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: a miss when outside them, otherwise no limit on t.
        if (std::fabs(dd[i]) < 1e-12f) {
            if (oo[i] < lo[i] || oo[i] > hi[i])
                return false;
            continue;
        }
        float t1 = (lo[i] - oo[i]) / dd[i], t2 = (hi[i] - oo[i]) / dd[i];
        // Entry through the low face has outward normal -1; a swap means the ray comes from the
        // high side. From x = -3 along +x, faces at -0.5 and 0.5 give t1 = 2.5 and t2 = 3.5.
        float s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = s;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar)
            return false;
    }
    if (axis < 0 || tNear <= 0 || tNear > maxDistance)
        return false;
    Vector3 n{axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
    hit.distance = tNear;
    hit.point = ray.GetPoint(tNear);
    hit.normal = WorldNormal(n);
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

}  // namespace Engine
