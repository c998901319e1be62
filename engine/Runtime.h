#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {

class Component;
class SceneObject;

// Everything one client owns on its main thread: the clock and frame timing, the scene objects and
// components, the running tasks and timed calls, the scenes, and the device services. One runtime is current
// per thread; tests make their own, with a manual clock, and throw it away.
class Runtime {
public:
    enum class Phase {
        Input,        // injected touches, bridge messages
        AfterUpdate,  // after Update, timed calls and tasks, before LateUpdate
        Motion,       // after LateUpdate: tweens, animation
        EndOfFrame,   // after end-of-frame tasks, before destruction
    };

    explicit Runtime(std::unique_ptr<Clock> clock = std::make_unique<ManualClock>());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this thread; throws std::logic_error when there is none.
    static Runtime& Current();
    static Runtime* TryCurrent();

    Clock& clock() { return *clock_; }
    // The manual clock, or null when the runtime runs on real time.
    ManualClock* manualClock() { return dynamic_cast<ManualClock*>(clock_.get()); }

    // Runs one frame: input, fixed steps, start and update, timed calls, tasks, late update, motion, end of
    // frame, destruction. An exception thrown by a component or a task is logged and the frame goes on.
    void Loop();
    // Manual clock only: advance by `seconds` and run one frame; repeated `frames` times.
    void Step(double seconds, int frames = 1);
    bool inFrame() const { return inFrame_; }

    // Frame hooks for engine services; return an id for RemoveHook.
    int AddHook(Phase phase, std::function<void()> fn);
    void RemoveHook(int id);

    // A service owned by this runtime, created on first use and destroyed with it (after every object). A
    // service constructible from Runtime& is given this runtime, so that its hooks land here even when this
    // runtime is not the current one.
    template <class T>
    T& Service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it == services_.end()) {
            std::shared_ptr<T> holder;
            if constexpr (std::is_constructible_v<T, Runtime&>)
                holder = std::make_shared<T>(*this);
            else
                holder = std::make_shared<T>();
            T* raw = holder.get();
            services_.emplace(std::type_index(typeid(T)), std::static_pointer_cast<void>(holder));
            serviceOrder_.push_back(std::static_pointer_cast<void>(holder));
            return *raw;
        }
        return *static_cast<T*>(it->second.get());
    }

    // The folder for files the client writes (preferences, downloads); set by the app or a test.
    const std::string& dataFolder() const { return dataFolder_; }
    void dataFolder(std::string path) { dataFolder_ = std::move(path); }

    // Number of live components (for diagnostics and benchmarks).
    size_t componentCount() const;

    // --- used by the engine's own classes ---
    struct TimingState;
    TimingState& timing() { return *timing_; }
    void RegisterRoot(std::unique_ptr<SceneObject> root);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject* root);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void QueueStart(Component* c);
    // Called on every change that can make a component ready to start (enabled, woken, activated): the start
    // pass skips its waiting list while nothing changed.
    static void NoteActivation() { ++activations_; }
    // Called when a component may have come to per-frame work (it started, was enabled, or its object became
    // active in the hierarchy): the frame phases look at it again.
    void NoteMayRun(Component* c);
    void QueueDestroy(SceneObject* o, double delay, bool unscaled);
    void DestroyNow(SceneObject* o);
    void QueueDestroyComponent(Component* c);
    void DestroyComponentNow(Component* c);
    void LoadSceneNow(std::function<void()> build);
    void QueueSceneLoad(std::function<void()> build);

    TaskHandle StartTask(Component* owner, Task task, std::string name);
    void StopTask(uint64_t id);
    void StopTasks(Component* owner, std::string_view name);
    void StopAllTasks(Component* owner);
    bool TaskRunning(uint64_t id) const;
    bool TaskRunning(const Component* owner, std::string_view name) const;
    void SetWait(TaskRecord* record, WaitRequest request);
    void PushChild(TaskRecord* record, Task::Handle child);

    void AddTimedCall(Component* owner, std::string name, double delay, double rate,
                      std::function<void()> fn);
    void CancelTimedCalls(const Component* owner, std::string_view name, bool all);
    bool HasTimedCall(const Component* owner, std::string_view name, bool any) const;

private:
    struct TimedCall;
    struct DelayedDestroy;
    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };

    void RunHooks(Phase phase);
    void RunStarts();
    void RunTimedCalls();
    void RunTasks(bool endOfFrame);
    void Resume(TaskRecord& record);
    void FinishRecord(TaskRecord& record);
    void RunDestruction();
    void RunDestroyCallbacks(SceneObject* o);
    void DestroyComponentCallbacks(Component* c);
    void Compact();
    template <class F>
    void ForEachComponent(uint8_t work, F&& f);

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<TimingState> timing_;
    Runtime* previous_ = nullptr;
    bool inFrame_ = false;
    bool tearingDown_ = false;
    std::string dataFolder_ = ".";

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> components_;
    size_t liveComponents_ = 0;
    // Per phase (update, late update, fixed update), the components whose class has work in it, in the same
    // order; a phase visits only its own list.
    struct TickList {
        std::vector<Component*> items;
        // A bit an item: it may have work. Set when it is listed and by NoteMayRun; a phase clears it for an
        // item it finds idle, so the many parked objects of a battle are passed over without being read.
        std::vector<uint64_t> mayRun;
        size_t live = 0;
        void Push(Component* c);
        void MayRun(size_t i) { mayRun[i / 64] |= uint64_t{1} << (i % 64); }
        void Idle(size_t i) { mayRun[i / 64] &= ~(uint64_t{1} << (i % 64)); }
    };
    TickList ticking_[3];
    std::vector<RefBase> pendingStart_;
    inline static thread_local uint64_t activations_ = 0;
    uint64_t startsSeen_ = UINT64_MAX;  // activations_ when the last start pass began
    size_t startsKept_ = 0;             // what that pass left waiting
    std::vector<RefBase> pendingDestroy_;
    std::vector<RefBase> pendingComponentDestroy_;
    int destroyDepth_ = 0;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<std::function<void()>> pendingScene_;

    std::vector<std::unique_ptr<TaskRecord>> tasks_;
    uint64_t nextTaskId_ = 1;
    std::vector<TimedCall> timedCalls_;
    uint64_t nextCallId_ = 1;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;

    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
};

// Runs one frame of the current runtime.
inline void Loop() {
    Runtime::Current().Loop();
}

}  // namespace Engine
