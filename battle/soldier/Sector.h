#pragma once

namespace Zel::Battle {

// A circular sector in the battle plane: centre (x, z), a direction (any length), radius and half-width.
struct Sector {
    float cx = 0, cy = 0, ux = 0, uy = 0, radius = 0, angleDegree = 0;
    Sector() = default;
    Sector(float cx_, float cy_, float ux_, float uy_, float radius_, float angleDegree_)
        : cx(cx_), cy(cy_), ux(ux_), uy(uy_), radius(radius_), angleDegree(angleDegree_) {}
};

}  // namespace Zel::Battle
