#include "engine/nav/NavMesh.h"

#include <cmath>

#include "engine/nav/NavigationSystem.h"

namespace Engine {

void NavMesh::SetWalkableBounds(const Bounds& bounds) {
    NavigationSystem::Get().bounds = bounds;
}
void NavMesh::ClearWalkableBounds() {
    NavigationSystem::Get().bounds.reset();
}
std::optional<Bounds> NavMesh::walkableBounds() {
    return NavigationSystem::Get().bounds;
}

bool NavMesh::IsWalkable(Vector3 p) {
    const auto& b = NavigationSystem::Get().bounds;
    return !b || b->Contains(p);
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    if (!(static_cast<unsigned>(areaMask) & static_cast<unsigned>(WalkableArea)) || std::isnan(maxDistance) ||
        maxDistance < 0)
        return false;
    const auto& b = NavigationSystem::Get().bounds;
    Vector3 nearest = b ? b->ClosestPoint(source) : source;
    float d = Vector3::Distance(nearest, source);
    if (d > maxDistance)
        return false;
    hit.position = nearest;
    hit.distance = d;
    hit.hit = true;
    return true;
}

}  // namespace Engine
