#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {

class Component;

// The runtime's bookkeeping for one started task (an outer coroutine and the inner ones it awaits).
struct TaskRecord {
    uint64_t id = 0;
    RefBase owner;
    const Component* ownerRaw = nullptr;
    std::string name;
    std::vector<Task::Handle> stack;  // outermost first; the last one runs
    WaitRequest wait;
    int64_t waitFrame = 0;  // frame in which the wait began
    double waitStart = 0;   // scaled or real time at which it began
    bool running = false;   // inside Resume
    bool childPushed = false;
    bool cancelled = false;
    bool done = false;
};

}  // namespace Engine
