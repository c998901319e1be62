#pragma once

#include <optional>

#include "engine/physics/Bounds.h"

namespace Engine {

struct NavMeshHit {
    Vector3 position;
    float distance = 0;
    bool hit = false;
};

// The walkable area of the navigation stand-in: everywhere, or inside a box set for the scene. Per client.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 1;  // mask bit of the only area there is

    static void SetWalkableBounds(const Bounds& bounds);
    static void ClearWalkableBounds();
    static std::optional<Bounds> walkableBounds();
    static bool IsWalkable(Vector3 point);

    // The walkable point nearest to `source` within `maxDistance`, on an area mask that includes the walkable
    // area. Fills `hit` and returns whether there is one.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
};

}  // namespace Engine
