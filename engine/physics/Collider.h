#pragma once

#include "engine/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

// Base of the colliders that ray casts test: a shape in its object's space, enabled with the component.
// A ray that starts inside a shape does not hit it, as the engine's casts behave.
class Collider : public Component {
public:
    bool isTrigger = false;

    // The box in world space that holds the shape.
    virtual Bounds bounds() const = 0;
    // The first entry of the ray into the shape within `maxDistance`; fills `hit` (collider included).
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

protected:
    // The world normal of a normal given in the object's space.
    Vector3 WorldNormal(Vector3 localNormal) const;
    // Largest absolute world scale among the axes named (bit 0 x, bit 1 y, bit 2 z).
    float ScaleOf(int axes) const;
};

}  // namespace Engine
