/*
 * Drives one client's frame loop on a thread and owns the scene objects, tasks and timed calls
 * that live in it. Loop reads the clock once for frame timing, then walks a fixed order of phases:
 * input, starts, fixed steps, updates, timed calls, tasks, late updates, motion, end of frame,
 * destruction, compaction. Callbacks may add or remove things while a list is being walked, so
 * removal marks or nulls an entry and Compact closes the gaps when the phases are over. References
 * that can outlive their object are held as RefBase and resolved just before use.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/RuntimeTiming.h"
#include "engine/SceneObject.h"
#include "engine/TaskRecord.h"

namespace Engine {

namespace {
// Runtimes on one thread nest like a stack: the constructor saves the previous one and the
// destructor puts it back, so they must be destroyed in reverse order of creation.
thread_local Runtime* t_current = nullptr;

// Keeps an exception inside one callback, so the components after it still get their turn. A null
// component is logged as "?".
template <class F>
void Guarded(const Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + std::string(c ? c->ClassName() : "?") +
                   " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + std::string(c ? c->ClassName() : "?") + " failed");
    }
}
}  // namespace

struct Runtime::TimedCall {
    uint64_t id;
    // Tells whether the component still exists; ownerRaw is the key that cancelling and lookup
    // compare.
    RefBase owner;
    const Component* ownerRaw;
    std::string name;
    // In scaled game time, so a time scale of 0 holds the call back.
    double due;
    double rate;  // <= 0: once
    // The frame count when the call was added. RunTimedCalls skips the call while that frame
    // lasts, so even a zero delay waits for the next frame.
    int64_t frame;
    std::function<void()> fn;
    // Cancelling just sets this flag; Compact erases the entry later, which keeps indexes valid
    // while RunTimedCalls is walking the vector.
    bool cancelled = false;
};

struct Runtime::DelayedDestroy {
    RefBase object;
    // Measured against unscaledTime or time, as the flag below selects.
    double due;
    bool unscaled;
};

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)), timing_(std::make_unique<TimingState>()) {
    if (!clock_)
        clock_ = std::make_unique<ManualClock>();
    // Starting from the present reading keeps time that passed on the clock before construction
    // out of the first frame's delta.
    timing_->lastClock = clock_->Now();
    // A stalled real frame must not fast-forward the game; a manual clock steps exactly what the caller asks.
    timing_->maximumDeltaTime = manualClock() ? std::numeric_limits<float>::infinity() : 1.0f / 3.0f;
    previous_ = t_current;
    t_current = this;
}

Runtime::~Runtime() {
    // With this set, DestroyNow nests when called from a destroy callback instead of queueing,
    // because no later frame would empty the queue.
    tearingDown_ = true;
    // Destroy every object, persistent ones included, with their callbacks, newest roots last.
    while (!roots_.empty()) {
        // The front is read afresh each time, since callbacks may add or remove roots.
        SceneObject* root = roots_.front().get();
        DestroyNow(root);
    }
    // Destroys coroutine frames that are still suspended, while the services still exist for
    // whatever their locals release.
    for (auto& r : tasks_) FinishRecord(*r);
    tasks_.clear();
    timedCalls_.clear();
    hooks_.clear();
    // Services go in reverse order of creation.
    services_.clear();
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    // Restored last, so Current() still finds this runtime during the teardown callbacks above.
    t_current = previous_;
}

Runtime& Runtime::Current() {
    if (!t_current)
        throw std::logic_error("no engine runtime on this thread");
    return *t_current;
}

Runtime* Runtime::TryCurrent() {
    return t_current;
}

size_t Runtime::componentCount() const {
    return liveComponents_;
}

int Runtime::AddHook(Phase phase, std::function<void()> fn) {
    // Ids count up and are not reused, so an old id cannot remove a newer hook.
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void Runtime::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Runtime::RunHooks(Phase phase) {
    // Hooks run from a copy because one may add or remove hooks. One added during the pass waits
    // for the next pass of its phase; one removed by an earlier hook is skipped by the lookup
    // below.
    std::vector<Hook> snapshot;
    for (auto& h : hooks_)
        if (h.phase == phase)
            snapshot.push_back(h);
    for (auto& h : snapshot) {
        if (std::none_of(hooks_.begin(), hooks_.end(), [&](const Hook& x) { return x.id == h.id; }))
            continue;
        try {
            h.fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("frame hook failed: ") + e.what());
        }
    }
}

void Runtime::Step(double seconds, int frames) {
    ManualClock* mc = manualClock();
    if (!mc)
        throw std::logic_error("Step needs a manual clock");
    for (int i = 0; i < frames; ++i) {
        mc->Advance(seconds);
        Loop();
    }
}

// The list index of one FrameWorkBit (1, 2 or 4).
constexpr size_t TickListOf(uint8_t work) {
    // Must agree with RegisterComponent, which puts a component in list k when bit k of its work
    // is set.
    return work == Component::kUpdates ? 0 : work == Component::kLateUpdates ? 1 : 2;
}

template <class F>
void Runtime::ForEachComponent(uint8_t work, F&& f) {
    // Bits are read again after each visit: a visit may turn on or off those after it, as in a walk over the
    // whole list. Components made during the phase are appended, not started yet, and found idle.
    TickList& list = ticking_[TickListOf(work)];
    // The size is read on each turn, so words appended by a visit are covered too.
    for (size_t w = 0; w < list.mayRun.size(); ++w) {
        uint64_t bits = list.mayRun[w];
        while (bits) {
            // Taking the lowest set bit first keeps the visits in list order. Word 2, bit 5 is
            // item 2 * 64 + 5 = 133.
            const int b = std::countr_zero(bits);
            const size_t i = w * 64 + static_cast<size_t>(b);
            Component* c = list.items[i];
            SceneObject* o = c ? c->gameObject_ : nullptr;
            // An idle item stays listed but loses its bit, so later phases pass it over until
            // NoteMayRun sets the bit again. Whatever makes a component runnable must therefore
            // call NoteMayRun.
            if (!c || !c->started_ || !c->enabled_ || c->destroyed_ || !o || !o->activeInHierarchy())
                list.Idle(i);
            else
                f(c);
            // Drops bits up to and including b: after b = 5, bits 6 to 63 remain. Bit 63 is
            // handled apart because shifting a 64-bit value by 64 is undefined.
            bits = b == 63 ? 0 : list.mayRun[w] & (~uint64_t{0} << (b + 1));
        }
    }
}

void Runtime::TickList::Push(Component* c) {
    items.push_back(c);
    // A word holds 64 items, so the 65th item brings a second word. It must exist before MayRun
    // writes the bit.
    if (mayRun.size() * 64 < items.size())
        mayRun.push_back(0);
    MayRun(items.size() - 1);
}

void Runtime::NoteMayRun(Component* c) {
    for (size_t k = 0; k < 3; ++k) {
        TickList& list = ticking_[k];
        const size_t i = c->tickSlots_[k];
        // The slot must lead back to this component; otherwise the component is not in that list
        // and there is no bit to set.
        if (i < list.items.size() && list.items[i] == c)
            list.MayRun(i);
    }
}

void Runtime::Loop() {
    if (inFrame_)
        throw std::logic_error("Loop called inside a frame");
    inFrame_ = true;
    TimingState& t = *timing_;
    double now = clock_->Now();
    // A clock that went backwards gives a zero delta, not a negative one.
    double raw = std::max(0.0, now - t.lastClock);
    t.lastClock = now;
    // Counted before any phase runs, because waits and timed calls compare their own frame with
    // this number.
    t.frameCount++;
    t.unscaledDeltaTime = static_cast<float>(raw);
    t.unscaledTime += raw;
    // The cap applies before the scale, and to game time alone. With a cap of 1/3 and a time scale
    // of 0.5, a 2-second stall moves time by 1/6 second and unscaledTime by 2.
    double scaledRaw = std::min<double>(raw, t.maximumDeltaTime) * t.timeScale;
    t.deltaTime = static_cast<float>(scaledRaw);
    t.time += scaledRaw;

    RunHooks(Phase::Input);
    // Follows input, so objects made by input hooks start in this same frame, before their first
    // fixed step or update. Components made later in the frame wait for the next pass.
    RunStarts();

    // Fixed steps catch up with scaled time.
    if (t.fixedDeltaTime > 0) {
        int guard = 0;
        // The remainder carries over: with a step of 0.02 and fixedTime 0, a time of 0.05 runs two
        // steps and leaves 0.01. The small tolerance keeps rounding from delaying a step that is
        // due.
        while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9 && guard++ < 1000) {
            t.fixedTime += t.fixedDeltaTime;
            t.inFixed = true;
            ForEachComponent(Component::kFixedUpdates,
                             [](Component* c) { Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
            t.inFixed = false;
        }
        // After 1000 steps in one frame the remaining backlog is dropped, so the next frame does
        // not inherit it.
        if (guard >= 1000)
            t.fixedTime = t.time;
    }

    ForEachComponent(Component::kUpdates, [](Component* c) { Guarded(c, "Update", [c] { c->Update(); }); });
    RunTimedCalls();
    RunTasks(false);
    RunHooks(Phase::AfterUpdate);
    ForEachComponent(Component::kLateUpdates,
                     [](Component* c) { Guarded(c, "LateUpdate", [c] { c->LateUpdate(); }); });
    RunHooks(Phase::Motion);
    // SetWait reads this flag to move a wait made during this pass to the next frame's end;
    // without it the wait would count for the frame already ending.
    t.inEndOfFrame = true;
    RunTasks(true);
    t.inEndOfFrame = false;
    RunHooks(Phase::EndOfFrame);
    // Objects queued for destruction stay in place through the phases above. inFrame_ is still set
    // here, so scene loads asked for by destroy callbacks are queued as well.
    RunDestruction();
    // Moves components to new slots, so it must run when no phase is walking the lists.
    Compact();
    inFrame_ = false;
}

void Runtime::RegisterRoot(std::unique_ptr<SceneObject> root) {
    roots_.push_back(std::move(root));
}

// Hands ownership to the caller without destroying anything; null when the object is not a root.
std::unique_ptr<SceneObject> Runtime::ReleaseRoot(SceneObject* root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == root) {
            std::unique_ptr<SceneObject> out = std::move(*it);
            roots_.erase(it);
            return out;
        }
    }
    return nullptr;
}

void Runtime::RegisterComponent(Component* c) {
    c->slot_ = static_cast<Component::Slot>(components_.size());
    components_.push_back(c);
    ++liveComponents_;
    // Asked here and kept: the answer decides which phase lists the component joins.
    c->frameWork_ = c->FrameWork();
    for (size_t k = 0; k < 3; ++k) {
        if (!(c->frameWork_ & (1u << k)))
            continue;
        c->tickSlots_[k] = static_cast<Component::Slot>(ticking_[k].items.size());
        ticking_[k].Push(c);
        ++ticking_[k].live;
    }
}

void Runtime::UnregisterComponent(Component* c) {
    if (c->slot_ < components_.size() && components_[c->slot_] == c) {
        // The slot is nulled, not erased, so the other components' slots and a walk in progress
        // stay valid.
        components_[c->slot_] = nullptr;
        --liveComponents_;
    }
    c->slot_ = Component::kNoSlot;
    for (size_t k = 0; k < 3; ++k) {
        TickList& list = ticking_[k];
        if (c->tickSlots_[k] < list.items.size() && list.items[c->tickSlots_[k]] == c) {
            list.items[c->tickSlots_[k]] = nullptr;
            --list.live;
        }
        c->tickSlots_[k] = Component::kNoSlot;
    }
}

void Runtime::QueueStart(Component* c) {
    pendingStart_.emplace_back(c);
}

void Runtime::RunStarts() {
    // Newly started components may create more; those are started in the same pass, in creation order.
    // Those still inactive stay, compacted in place: a battle keeps many parked objects waiting for their
    // start.
    if (activations_ == startsSeen_ && pendingStart_.size() == startsKept_)
        return;
    // Taken before the loop, so an activation caused by a Start below makes the next pass run
    // again.
    startsSeen_ = activations_;
    size_t kept = 0;
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        auto* c = static_cast<Component*>(pendingStart_[i].object());
        // Dropped from the list: gone, destroyed or already started components need no start.
        if (!c || c->destroyed_ || c->started_)
            continue;
        if (!c->isActiveAndEnabled()) {
            // Waiting entries slide down over the handled ones. If entries 1 and 3 of five are
            // still inactive, they end at 0 and 1 and the list shrinks to two.
            if (kept != i)
                pendingStart_[kept] = std::move(pendingStart_[i]);
            ++kept;
            continue;
        }
        c->started_ = true;
        // A phase may have found the component not started and cleared its bit; without this its
        // updates would not begin.
        NoteMayRun(c);
        Guarded(c, "Start", [c] { c->Start(); });
    }
    pendingStart_.resize(kept);
    startsKept_ = kept;
}

void Runtime::QueueDestroy(SceneObject* o, double delay, bool unscaled) {
    if (!o)
        return;
    if (delay > 0) {
        double base = unscaled ? timing_->unscaledTime : timing_->time;
        delayedDestroy_.push_back({RefBase(o), base + delay, unscaled});
        return;
    }
    // Marked at once, though the object lives until RunDestruction. A delayed destruction sets the
    // mark when it falls due.
    o->destroying_ = true;
    pendingDestroy_.emplace_back(o);
}

void Runtime::DestroyNow(SceneObject* o) {
    if (!o)
        return;
    if (destroyDepth_ > 0 && !tearingDown_) {
        // Called from a destroy callback: finish the current destruction first.
        QueueDestroy(o, 0, false);
        return;
    }
    ++destroyDepth_;
    o->destroying_ = true;
    // Callbacks run over the whole tree before anything is freed, so they can still reach parents,
    // siblings and children.
    RunDestroyCallbacks(o);
    --destroyDepth_;
    // Takes ownership from the parent or the root list, so the object is already out of the
    // hierarchy when it is deleted.
    std::unique_ptr<SceneObject> holder;
    if (o->parent_) {
        holder = o->Detach();
    } else {
        holder = ReleaseRoot(o);
    }
    holder.reset();
}

void Runtime::RunDestroyCallbacks(SceneObject* o) {
    o->destroying_ = true;
    // Indexed, with the size read each time, because a callback may add components. An object's
    // own components come before its children.
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        DestroyComponentCallbacks(c);
    }
    for (size_t i = 0; i < o->children_.size(); ++i) RunDestroyCallbacks(o->children_[i].get());
}

void Runtime::DestroyComponentCallbacks(Component* c) {
    if (c->destroyed_)
        return;
    // Set before the callbacks: it makes them run once, and StartTask and AddTimedCall refuse a
    // destroyed owner, so the callbacks leave no new work behind.
    c->destroyed_ = true;
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awake_)
        Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    StopAllTasks(c);
    CancelTimedCalls(c, {}, true);
}

void Runtime::QueueDestroyComponent(Component* c) {
    if (c)
        pendingComponentDestroy_.emplace_back(c);
}

void Runtime::DestroyComponentNow(Component* c) {
    if (!c || !c->gameObject_)
        return;
    SceneObject* o = c->gameObject_;
    ++destroyDepth_;
    DestroyComponentCallbacks(c);
    --destroyDepth_;
    for (auto it = o->components_.begin(); it != o->components_.end(); ++it) {
        if (it->get() == c) {
            // Moved out first, so the vector is whole again when the component's destructor runs
            // at the end of this block.
            std::unique_ptr<Component> holder = std::move(*it);
            o->components_.erase(it);
            break;
        }
    }
}

void Runtime::RunDestruction() {
    // Destroy callbacks may queue more, which is handled in further rounds. After 100 rounds the
    // rest waits for the next frame.
    for (int round = 0; round < 100 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty());
         ++round) {
        std::vector<RefBase> comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& r : comps)
            if (auto* c = static_cast<Component*>(r.object()))
                DestroyComponentNow(c);
        std::vector<RefBase> batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& r : batch)
            if (auto* o = static_cast<SceneObject*>(r.object()))
                DestroyNow(o);
    }
    if (!delayedDestroy_.empty()) {
        // Due entries are collected first and destroyed afterwards, because a destroy callback may
        // add to delayedDestroy_ while erase_if is walking it.
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroy_, [&](const DelayedDestroy& d) {
            if (!d.object.object())
                return true;
            double now = d.unscaled ? timing_->unscaledTime : timing_->time;
            if (now + 1e-9 >= d.due) {
                due.push_back(d);
                return true;
            }
            return false;
        });
        for (auto& d : due)
            if (auto* o = static_cast<SceneObject*>(d.object.object()))
                DestroyNow(o);
    }
    while (!pendingScene_.empty()) {
        // Taken off the queue before it runs, so a build may queue another load; that one runs in
        // this same loop.
        auto build = std::move(pendingScene_.front());
        pendingScene_.erase(pendingScene_.begin());
        LoadSceneNow(std::move(build));
    }
}

void Runtime::LoadSceneNow(std::function<void()> build) {
    std::vector<SceneObject*> doomed;
    for (auto& r : roots_)
        if (!r->persistent_)
            doomed.push_back(r.get());
    // Destroying one root may destroy another through its callbacks, so each is looked up again
    // through a reference.
    std::vector<RefBase> refs(doomed.begin(), doomed.end());
    for (auto& r : refs)
        if (auto* o = static_cast<SceneObject*>(r.object()))
            DestroyNow(o);
    timing_->levelLoadTime = timing_->time;
    if (build)
        build();
}

void Runtime::QueueSceneLoad(std::function<void()> build) {
    if (!inFrame_) {
        LoadSceneNow(std::move(build));
        return;
    }
    pendingScene_.push_back(std::move(build));
}

void Runtime::Compact() {
    // Worth the move above 64 slots with fewer than half in use: 100 slots are compacted at 49
    // live components, but not at 50.
    if (components_.size() > 64 && liveComponents_ * 2 < components_.size()) {
        std::vector<Component*> live;
        live.reserve(liveComponents_);
        for (Component* c : components_)
            if (c) {
                c->slot_ = static_cast<Component::Slot>(live.size());
                live.push_back(c);
            }
        components_ = std::move(live);
    }
    for (size_t k = 0; k < 3; ++k) {
        TickList& list = ticking_[k];
        if (list.items.size() <= 64 || list.live * 2 >= list.items.size())
            continue;
        TickList live;
        live.items.reserve(list.live);
        live.live = list.live;
        for (Component* c : list.items)
            if (c) {
                c->tickSlots_[k] = static_cast<Component::Slot>(live.items.size());
                // Push sets the may-run bit for each item, so the next phase looks at all of them
                // once and clears the idle ones again.
                live.Push(c);
            }
        list = std::move(live);
    }
    std::erase_if(tasks_, [](const std::unique_ptr<TaskRecord>& r) { return r->done && !r->running; });
    std::erase_if(timedCalls_, [](const TimedCall& c) { return c.cancelled; });
}

// ---- tasks ----

TaskHandle Runtime::StartTask(Component* owner, Task task, std::string name) {
    if (!task.valid())
        return {};
    if (!owner || !owner->gameObject_ || !owner->gameObject_->activeInHierarchy() || owner->destroyed_) {
        Log::Warning("task \"" + name + "\" not started: its object is inactive or destroyed");
        return {};
    }
    auto rec = std::make_unique<TaskRecord>();
    rec->id = nextTaskId_++;
    rec->owner = RefBase(owner);
    rec->ownerRaw = owner;
    rec->name = std::move(name);
    // From here the record's stack owns the coroutine frame; Resume or FinishRecord destroys it.
    Task::Handle h = task.Release();
    h.promise().record = rec.get();
    rec->stack.push_back(h);
    TaskRecord* raw = rec.get();
    // Listed before it runs, so the task can be found and stopped from its own body. The record is
    // on the heap, so raw stays valid when the vector grows.
    tasks_.push_back(std::move(rec));
    // Runs up to the first wait at once, so the task may already be finished when the handle is
    // returned.
    Resume(*raw);
    return TaskHandle(raw->id);
}

void Runtime::PushChild(TaskRecord* record, Task::Handle child) {
    child.promise().record = record;
    record->stack.push_back(child);
    record->childPushed = true;
}

void Runtime::SetWait(TaskRecord* record, WaitRequest request) {
    TimingState& t = *timing_;
    record->wait = std::move(request);
    record->waitFrame = t.frameCount;
    switch (record->wait.kind) {
        case WaitKind::Seconds:
            record->waitStart = t.time;
            break;
        case WaitKind::RealSeconds:
            // Reads the clock at the moment of the wait, not the time sampled at the start of the
            // frame.
            record->waitStart = clock_->Now();
            break;
        case WaitKind::EndOfFrame:
            // Awaited during the end-of-frame pass (or outside any frame): the next frame's end.
            record->waitFrame = (t.inEndOfFrame || !inFrame_) ? t.frameCount + 1 : t.frameCount;
            break;
        default:
            break;
    }
}

void Runtime::Resume(TaskRecord& r) {
    // While this is set, FinishRecord just marks the record as cancelled, because a coroutine
    // cannot be destroyed while it is executing.
    r.running = true;
    // The stack holds a task and the tasks it awaits, innermost last. If A awaits B, B is pushed
    // and resumed here until it waits; when B finishes it is popped and A goes on in the same
    // loop.
    while (!r.stack.empty() && !r.cancelled) {
        Task::Handle h = r.stack.back();
        r.childPushed = false;
        h.resume();
        if (r.cancelled)
            break;
        if (h.done()) {
            // Copied out before the frame that holds it is destroyed.
            std::exception_ptr error = h.promise().error;
            h.destroy();
            r.stack.pop_back();
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    Log::Error("task \"" + r.name + "\" failed: " + e.what());
                } catch (...) {
                    Log::Error("task \"" + r.name + "\" failed");
                }
                // A failure in an awaited task ends the whole stack; it is not rethrown into the
                // task that awaits it.
                r.cancelled = true;
                break;
            }
            continue;  // the awaiting task goes on at once
        }
        if (r.childPushed)
            continue;  // run the awaited task until its first wait
        break;
    }
    r.running = false;
    if (r.cancelled || r.stack.empty())
        FinishRecord(r);
}

void Runtime::FinishRecord(TaskRecord& r) {
    if (r.running) {
        r.cancelled = true;
        return;
    }
    // Innermost first, so an awaited task is gone before the one awaiting it. Compact erases the
    // record later.
    while (!r.stack.empty()) {
        r.stack.back().destroy();
        r.stack.pop_back();
    }
    r.done = true;
}

void Runtime::RunTasks(bool endOfFrame) {
    TimingState& t = *timing_;
    // Tasks started during this pass have already run to their first wait and are left for a later
    // one.
    size_t count = tasks_.size();
    for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
        TaskRecord& r = *tasks_[i];
        if (r.done || r.cancelled || r.running)
            continue;
        if (!r.owner.object()) {
            FinishRecord(r);
            continue;
        }
        bool ready = false;
        const WaitRequest& w = r.wait;
        if (endOfFrame) {
            // An end-of-frame wait made during frame 7's updates is ready at the end of frame 7;
            // one made in that end-of-frame pass is ready at the end of frame 8.
            ready = w.kind == WaitKind::EndOfFrame && t.frameCount >= r.waitFrame;
        } else if (w.kind != WaitKind::EndOfFrame && t.frameCount > r.waitFrame) {
            switch (w.kind) {
                case WaitKind::None:
                case WaitKind::NextFrame:
                    ready = true;
                    break;
                case WaitKind::Seconds:
                    // Half a second awaited at time 2.0 is ready from 2.5, but not in the frame
                    // that set the wait.
                    ready = t.time + 1e-9 >= r.waitStart + w.seconds;
                    break;
                case WaitKind::RealSeconds:
                    ready = clock_->Now() + 1e-9 >= r.waitStart + w.seconds;
                    break;
                case WaitKind::Until:
                    try {
                        // An empty condition counts as met. One that throws ends the task.
                        ready = !w.predicate || w.predicate();
                    } catch (const std::exception& e) {
                        Log::Error("task \"" + r.name + "\" wait condition failed: " + e.what());
                        FinishRecord(r);
                        continue;
                    }
                    break;
                default:
                    break;
            }
        }
        if (ready) {
            r.wait.predicate = nullptr;  // a satisfied wait lets go of what its condition held
            Resume(r);
        }
    }
}

void Runtime::StopTask(uint64_t id) {
    // A task that stops itself is marked here and destroyed when it next suspends. An unknown or
    // finished id has no effect.
    for (auto& r : tasks_)
        if (r->id == id && !r->done)
            FinishRecord(*r);
}

void Runtime::StopTasks(Component* owner, std::string_view name) {
    for (auto& r : tasks_)
        if (r->ownerRaw == owner && r->name == name && !r->done)
            FinishRecord(*r);
}

void Runtime::StopAllTasks(Component* owner) {
    for (auto& r : tasks_)
        if (r->ownerRaw == owner && !r->done)
            FinishRecord(*r);
}

bool Runtime::TaskRunning(uint64_t id) const {
    // False as soon as a stop is requested, even if the task is still executing.
    for (auto& r : tasks_)
        if (r->id == id)
            return !r->done && !r->cancelled;
    return false;
}

bool Runtime::TaskRunning(const Component* owner, std::string_view name) const {
    for (auto& r : tasks_)
        if (r->ownerRaw == owner && r->name == name && !r->done && !r->cancelled)
            return true;
    return false;
}

// ---- timed calls ----

void Runtime::AddTimedCall(Component* owner, std::string name, double delay, double rate,
                           std::function<void()> fn) {
    // Only a missing or destroyed owner is refused; unlike StartTask, an inactive one is accepted.
    if (!owner || owner->destroyed_)
        return;
    TimedCall call{nextCallId_++,
                   RefBase(owner),
                   owner,
                   std::move(name),
                   timing_->time + std::max(0.0, delay),
                   rate,
                   timing_->frameCount,
                   std::move(fn)};
    timedCalls_.push_back(std::move(call));
}

void Runtime::CancelTimedCalls(const Component* owner, std::string_view name, bool all) {
    for (auto& c : timedCalls_)
        if (c.ownerRaw == owner && (all || c.name == name))
            c.cancelled = true;
}

bool Runtime::HasTimedCall(const Component* owner, std::string_view name, bool any) const {
    for (auto& c : timedCalls_)
        if (!c.cancelled && c.ownerRaw == owner && (any || c.name == name) && c.owner.object())
            return true;
    return false;
}

void Runtime::RunTimedCalls() {
    TimingState& t = *timing_;
    size_t count = timedCalls_.size();
    for (size_t i = 0; i < count && i < timedCalls_.size(); ++i) {
        if (timedCalls_[i].cancelled)
            continue;
        if (!timedCalls_[i].owner.object()) {
            timedCalls_[i].cancelled = true;
            continue;
        }
        if (timedCalls_[i].frame >= t.frameCount)
            continue;
        int guard = 0;
        // A late repeating call catches up: due at 1.0 with rate 0.1, at time 1.25 it runs for
        // 1.0, 1.1 and 1.2 and is next due at 1.3. Past 1000 runs the rest stays due for the next
        // frame.
        while (!timedCalls_[i].cancelled && timedCalls_[i].due <= t.time + 1e-9 && guard++ < 1000) {
            uint64_t id = timedCalls_[i].id;
            std::function<void()> fn = timedCalls_[i].fn;  // the call may add calls and move the vector
            const Component* owner = timedCalls_[i].ownerRaw;
            // Rescheduled before the call and from the due time, so lateness does not add up and a
            // cancel made inside the call holds.
            if (timedCalls_[i].rate > 0)
                timedCalls_[i].due += timedCalls_[i].rate;
            else
                timedCalls_[i].cancelled = true;
            Guarded(owner, "timed call", [&] {
                if (fn)
                    fn();
            });
            // The call may have changed the vector, so the entry is checked by id before it is
            // used again.
            if (i >= timedCalls_.size() || timedCalls_[i].id != id)
                break;
            if (!timedCalls_[i].owner.object())
                timedCalls_[i].cancelled = true;
        }
    }
}

}  // namespace Engine
