#pragma once

#include "engine/Component.h"

namespace Engine {

// The navigation stand-in's agent: it walks its object in a straight line on the x/z plane towards its
// destination at `speed` (scaled time), keeping its height, turns to face the way at `angularSpeed` when
// `updateRotation` is set, and stops within `stoppingDistance`. Acceleration and radius are kept for readers
// but do not shape the walk. A destination outside the walkable area is refused.
class NavMeshAgent final : public Component {
    ZEL_COMPONENT(NavMeshAgent)

public:
    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;
    float radius = 0.5f;
    float stoppingDistance = 0;
    bool updateRotation = true;
    bool isStopped = false;

    // False (and nothing changes) when the agent is not active and enabled or the point is not walkable.
    bool SetDestination(Vector3 target);
    // Forgets the destination; the agent stands.
    void ResetPath();
    // Moves the agent to a point at once, dropping its path; false when the point is not walkable.
    bool Warp(Vector3 position);

    Vector3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    // Distance left on the x/z plane (0 without a path).
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }

    // Frame step, called by the NavigationSystem.
    void Advance();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Vector3 destination_;
    bool hasPath_ = false;
    Vector3 velocity_;
};

}  // namespace Engine
