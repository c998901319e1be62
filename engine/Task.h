#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

struct TaskRecord;

// A frame-stepped task: a C++ coroutine run by the frame loop on the main thread and owned by a component.
//
//     Engine::Task Blink() {
//         for (;;) { label->enabled(!label->enabled()); co_await Engine::WaitSeconds(0.5f); }
//     }
//     StartCoroutine(Blink(), "Blink");
//
// A task may co_await another Task: the inner one runs to its end first.
class Task {
public:
    struct promise_type {
        TaskRecord* record = nullptr;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_)
            handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, nullptr); }

    // Awaiting a task runs it inside the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    Handle handle_;
};

// Identifies a started task; reads as not running once it ended or was stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool running() const;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const TaskHandle& o) const { return id_ == o.id_; }

private:
    uint64_t id_ = 0;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
};

// Awaitable waits. An awaiter is trivially destructible on purpose: GCC 12 destroys some temporaries of a
// co_await expression twice, so an awaiter owning a std::function could free what it holds twice. The
// predicate of WaitUntil lives on the heap until the wait hands it to the runtime.
struct WaitAwaiter {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()>* predicate = nullptr;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after the per-frame updates.
inline WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0, nullptr};
}
// Resumes at the end of the current frame, after late updates and tweens (not the same as the next frame).
inline WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0, nullptr};
}
// Scaled game time: a time scale of 0 holds the task.
inline WaitAwaiter WaitSeconds(double s) {
    return {WaitKind::Seconds, s, nullptr};
}
// Real time, whatever the time scale.
inline WaitAwaiter WaitRealSeconds(double s) {
    return {WaitKind::RealSeconds, s, nullptr};
}

// Checked once per frame from the next frame on. A lambda written inside the co_await expression is a
// temporary that GCC 12 may destroy twice; one whose captures need destroying (a shared_ptr, a string) is
// therefore refused at compile time: name it first (auto ready = [p] { ... }; co_await WaitUntil(ready);).
template <class F>
WaitAwaiter WaitUntil(F&& pred) {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_reference_t<F>>,
        "name a predicate that owns resources before co_await WaitUntil(...)");
    return {WaitKind::Until, 0, new std::function<bool()>(std::forward<F>(pred))};
}
template <class F>
WaitAwaiter WaitWhile(F&& pred) {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_reference_t<F>>,
        "name a predicate that owns resources before co_await WaitWhile(...)");
    std::function<bool()> inner(std::forward<F>(pred));
    return {WaitKind::Until, 0, new std::function<bool()>([inner = std::move(inner)] { return !inner(); })};
}

}  // namespace Engine
