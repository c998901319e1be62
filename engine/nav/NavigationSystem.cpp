/*
 * Steps the agents through one AfterUpdate hook, held from construction to destruction. The
 * callback captures this, so the hook must go when the object does.
 */
#include "engine/nav/NavigationSystem.h"

#include "engine/Runtime.h"
#include "engine/nav/NavMeshAgent.h"

namespace Engine {

NavigationSystem::NavigationSystem() {
    hook_ = Runtime::Current().AddHook(Runtime::Phase::AfterUpdate,
                                       [this] { agents_.ForEach([](NavMeshAgent* a) { a->Advance(); }); });
}

NavigationSystem::~NavigationSystem() {
    // Without a current runtime the removal is skipped.
    if (Runtime* rt = Runtime::TryCurrent())
        rt->RemoveHook(hook_);
}

NavigationSystem& NavigationSystem::Get() {
    return Runtime::Current().Service<NavigationSystem>();
}

void NavigationSystem::Add(NavMeshAgent* agent) {
    agents_.Add(agent);
}

}  // namespace Engine
