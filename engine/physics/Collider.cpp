/*
 * World-space helpers for the collider shapes, both worked out from the object's transform.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector3 Collider::WorldNormal(Vector3 n) const {
    Matrix4x4 inv = gameObject()->worldToLocalMatrix();
    // Multiplies by the transpose of the inverse, which keeps the normal perpendicular to the
    // surface under uneven scale.
    Vector3 out{inv.m[0][0] * n.x + inv.m[1][0] * n.y + inv.m[2][0] * n.z,
                inv.m[0][1] * n.x + inv.m[1][1] * n.y + inv.m[2][1] * n.z,
                inv.m[0][2] * n.x + inv.m[1][2] * n.y + inv.m[2][2] * n.z};
    return out.normalized();
}

float Collider::ScaleOf(int axes) const {
    Vector3 s = gameObject()->lossyScale();
    // For scale (1, -3, 2), axes 5 compares x and z and gives 2.
    float m = 0;
    if (axes & 1)
        m = std::max(m, std::fabs(s.x));
    if (axes & 2)
        m = std::max(m, std::fabs(s.y));
    if (axes & 4)
        m = std::max(m, std::fabs(s.z));
    return m;
}

}  // namespace Engine
