#pragma once

#include <optional>

#include "engine/motion/DrivenList.h"
#include "engine/physics/Bounds.h"

namespace Engine {

class NavMeshAgent;

// Moves the agents of one client once per frame, after Update and the tasks (where the engine moves its
// agents), in the order they woke, and holds the walkable area. A runtime service.
class NavigationSystem {
public:
    NavigationSystem();
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    static NavigationSystem& Get();
    void Add(NavMeshAgent* agent);

    std::optional<Bounds> bounds;

private:
    DrivenList<NavMeshAgent> agents_;
    int hook_ = 0;
};

}  // namespace Engine
