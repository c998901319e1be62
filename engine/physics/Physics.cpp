/*
 * Answers ray casts by walking the scene from its roots, filtering the colliders and testing the
 * ray against those that pass. There is no spatial index, so the cost grows with the number of
 * colliders. Raycast keeps the nearest hit and RaycastAll collects and sorts them; both refuse an
 * unusable ray before the walk.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Engine {

SceneObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

const std::string& RaycastHit::tag() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    SceneObject* o = gameObject();
    return o ? o->tag() : none;
}

namespace {
template <class F>
void ForEachCollider(int layerMask, bool hitTriggers, F&& f) {
    for (SceneObject* root : SceneObject::Roots()) {
        if (root->destroying())
            continue;
        for (Collider* c : root->GetComponentsInChildren<Collider>(false)) {
            SceneObject* o = c->gameObject();
            if (!c->enabled() || o->destroying() || (!hitTriggers && c->isTrigger))
                continue;
            int layer = o->layer();
            // The range check comes first because shifting by a negative count or by 32 is
            // undefined; unsigned lets layer 31 use the top bit.
            if (layer < 0 || layer >= 32 || !(static_cast<unsigned>(layerMask) & (1u << layer)))
                continue;
            f(c);
        }
    }
}

bool Usable(const Ray& ray, float maxDistance) {
    // A zero direction is refused; as a distance, infinity passes and NaN does not.
    return ray.direction.sqrMagnitude() > 0 && !std::isnan(maxDistance) && maxDistance >= 0;
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
    if (!Usable(ray, maxDistance))
        return false;
    bool found = false;
    ForEachCollider(layerMask, hitTriggers, [&](Collider* c) {
        RaycastHit h;
        // Strictly less, so an equal distance keeps the earlier collider. When nothing is found,
        // hit stays untouched.
        if (c->Raycast(ray, maxDistance, h) && (!found || h.distance < hit.distance)) {
            hit = h;
            found = true;
        }
    });
    return found;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> out;
    if (!Usable(ray, maxDistance))
        return out;
    ForEachCollider(layerMask, true, [&](Collider* c) {
        RaycastHit h;
        if (c->Raycast(ray, maxDistance, h))
            out.push_back(h);
    });
    // Stable, so hits at equal distance stay in the order of the walk.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

}  // namespace Engine
