/*
 * Connects coroutine tasks to the current Runtime, filing child tasks and waits under the awaiting
 * coroutine's record.
 */
#include "engine/Task.h"

#include "engine/Runtime.h"
#include "engine/TaskRecord.h"

namespace Engine {

void Task::Awaiter::await_suspend(Handle parent) {
    Runtime::Current().PushChild(parent.promise().record, child);
}

void WaitAwaiter::await_suspend(Task::Handle h) {
    WaitRequest request{kind, seconds, {}};
    if (predicate) {
        // The request takes over the predicate, so the heap copy is freed here and its pointer
        // cleared.
        request.predicate = std::move(*predicate);
        delete predicate;
        predicate = nullptr;
    }
    Runtime::Current().SetWait(h.promise().record, std::move(request));
}

bool TaskHandle::running() const {
    Runtime* rt = Runtime::TryCurrent();
    return rt && id_ != 0 && rt->TaskRunning(id_);
}

}  // namespace Engine
