#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A box of `size` about `center` in its object's space (turned and scaled with the object).
class BoxCollider final : public Collider {
    ZEL_COMPONENT(BoxCollider)

public:
    Vector3 center;
    Vector3 size = Vector3::one();

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace Engine
