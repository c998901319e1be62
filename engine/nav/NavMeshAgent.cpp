#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"

namespace Engine {

namespace {
Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}
}  // namespace

void NavMeshAgent::Awake() {
    NavigationSystem::Get().Add(this);
}

void NavMeshAgent::OnDisable() {
    velocity_ = {};
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled() || !std::isfinite(target.x) || !std::isfinite(target.y) ||
        !std::isfinite(target.z))
        return false;
    if (!NavMesh::IsWalkable(target))
        return false;
    destination_ = target;
    hasPath_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = {};
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!NavMesh::IsWalkable(position) || !gameObject())
        return false;
    gameObject()->position(position);
    ResetPath();
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || !gameObject())
        return 0;
    return Flat(destination_ - gameObject()->position()).magnitude();
}

void NavMeshAgent::Advance() {
    if (!isActiveAndEnabled() || !hasPath_ || isStopped) {
        velocity_ = {};
        return;
    }
    SceneObject* o = gameObject();
    Vector3 pos = o->position();
    Vector3 to = Flat(destination_ - pos);
    float left = to.magnitude();
    float stopAt = std::max(0.0f, stoppingDistance);
    if (left <= stopAt + 1e-4f) {
        velocity_ = {};
        hasPath_ = false;
        return;
    }
    float dt = Time::deltaTime();
    float step = std::min(std::max(0.0f, speed) * dt, left - stopAt);
    Vector3 dir = to / left;
    bool arrives = left - step <= stopAt + 1e-4f;
    // Land exactly on the destination rather than a rounding short of it.
    o->position(arrives && stopAt == 0 ? Vector3{destination_.x, pos.y, destination_.z} : pos + dir * step);
    velocity_ = dt > 0 ? dir * (step / dt) : Vector3{};
    if (updateRotation && step > 0) {
        Quaternion want = Quaternion::LookRotation(dir);
        Quaternion have = o->rotation();
        float angle = Quaternion::Angle(have, want);
        float turn = std::max(0.0f, angularSpeed) * dt;
        o->rotation(angle <= turn || angle < 1e-3f ? want : Quaternion::Slerp(have, want, turn / angle));
    }
    if (arrives)
        hasPath_ = false;
}

}  // namespace Engine
