/*
 * Walks a figure over the navigation mesh and reports the end through a one-shot handler. MoveTo
 * stores the goal and starts the agent, Update polls CheckMoveComplete, and EndWalk closes the
 * walk. EnableNavMeshAgent(true) has to come first, or MoveTo finds no agent and starts no walk.
 */
#include "home/model/HomeSoldierInstance.h"

#include <limits>

#include "battle/soldier/SoldierInstance.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/GameData.h"
#include "home/model/HomeProxy.h"

namespace Zel::Home {

void HomeSoldierInstance::Awake() { configuredSpeed = Game::GameData::GetGameData().homeSoldierSpeed; }

void HomeSoldierInstance::PlayAnimation(const std::string& name) {
    m_animation = name;
    if (auto* body = GetComponent<Battle::Soldier::SoldierInstance>()) body->PlayAni(name);
}

bool HomeSoldierInstance::MoveTo(Engine::Vector3 target, float stopDistance, MoveCompleteHandler handler, Params params) {
    moveToTargetNpcPos = stopDistance > 0 ? target : Engine::Vector3::zero();
    _moveErrTime = 0;
    _moveTarget = target;
    // Squared to match the squared distance in CheckMoveComplete: a stop distance of 2 is kept as
    // 4, so offsets of 1 and 1 (sum 2) count as arrived.
    _moveSpanSquare = stopDistance * stopDistance;
    _moveCompleteHandler = std::move(handler);
    _moveCompleteHandlerParams = std::move(params);
    _isMoving = true;
    // Needs the fields set above. A figure already in range gets its handler called with true,
    // while MoveTo returns false because no walk began.
    if (CheckMoveComplete()) return false;
    Engine::NavMeshAgent* agent = _navMeshAgent.get();
    if (agent) agent->ResetPath();
    if (agent && agent->SetDestination(target)) {
        PlayAnimation("run");
        return true;
    }
    _isMoving = false;
    PlayAnimation("idle_attack");
    return false;
}

bool HomeSoldierInstance::EndWalk(bool result) {
    _isMoving = false;
    if (!result) _moveErrTime = 0;
    if (Engine::NavMeshAgent* agent = _navMeshAgent.get()) agent->ResetPath();
    PlayAnimation("idle_attack");
    // Handler and parameters are moved out and cleared before the call, so a handler that calls
    // MoveTo again keeps the new ones it stores.
    MoveCompleteHandler handler = std::move(_moveCompleteHandler);
    Params params = std::move(_moveCompleteHandlerParams);
    _moveCompleteHandler = {};
    _moveCompleteHandlerParams.clear();
    if (handler) handler(result, params);
    return result;
}

bool HomeSoldierInstance::CheckMoveComplete() {
    if (!_isMoving) return false;
    const Engine::Vector3 at = gameObject()->localPosition();
    // The counter passes 5 on every sixth check; only then is the position compared with the last
    // sample, and an exact match ends the walk as failed.
    if (++_moveErrTime > 5) {
        _moveErrTime = 0;
        if (at == _lastPos) return EndWalk(false);
        _lastPos = at;
    }
    // Height is ignored; only x and z decide arrival.
    const float dx = at.x - _moveTarget.x;
    const float dz = at.z - _moveTarget.z;
    if (dx * dx + dz * dz <= _moveSpanSquare) return EndWalk(true);
    return false;
}

void HomeSoldierInstance::Update() { CheckMoveComplete(); }

void HomeSoldierInstance::EnableNavMeshAgent(bool enable) {
    if (!Model::HomeProxy::Instance()) return;
    if (!enable) {
        if (Engine::NavMeshAgent* agent = _navMeshAgent.get()) agent->enabled(false);
        return;
    }
    if (!_navMeshAgent.get()) {
        Engine::NavMeshHit hit;
        // Moves the figure onto the mesh before the agent is fetched or added; with no hit within
        // 500 it stays where it is.
        if (Engine::NavMesh::SamplePosition(gameObject()->position(), hit, 500, Engine::NavMesh::WalkableArea))
            gameObject()->position(hit.position);
        Engine::NavMeshAgent* agent = gameObject()->GetComponent<Engine::NavMeshAgent>();
        if (!agent) agent = gameObject()->AddComponent<Engine::NavMeshAgent>();
        agent->acceleration = std::numeric_limits<float>::max();
        agent->angularSpeed = std::numeric_limits<float>::max();
        // Copied only at this first setup; enabling the agent again does not pick up a changed
        // configuredSpeed.
        agent->speed = configuredSpeed;
        agent->radius = 0;
        _navMeshAgent = agent;
    }
    _navMeshAgent->enabled(true);
}

}  // namespace Zel::Home
