/*
 * Defines the coroutine type and the scheduler that runs it. Each co_await in a Routine picks an
 * await_transform overload, which records in the promise what to wait for and suspends; the
 * scheduler reads that record to decide when to resume. A Routine owns its frame until Start
 * releases it to the scheduler, after which a RoutineHandle refers to it by id.
 */
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/object/Object.h"

namespace engine {

// Awaitables for routines.
struct NextFrame {};
struct FixedStep {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct Until {
    std::function<bool()> predicate;
};

enum class WaitKind { NONE, NEXT_FRAME, FIXED_STEP, SECONDS, REAL_SECONDS, UNTIL, CHILD };

// Holds just an id, so a copy may outlive the routine; it converts to false once the routine ends.
// Id 0 names none.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t i) : id(i) {}
    uint64_t id = 0;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
};

// A C++20 coroutine owned by a Behaviour; it runs until its first wait inside StartRoutine and stops
// when its owner is disabled or destroyed.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitKind kind = WaitKind::NONE;
        // Compared with game time or real time, depending on kind.
        float until = 0;
        // Frame count or fixed-step count at the moment the wait began.
        int mark = 0;
        std::function<bool()> predicate;
        // Points at the operand of the parent's co_await, so it is used and cleared before the
        // parent resumes.
        Routine* pendingChild = nullptr;
        uint64_t childId = 0;
        ObjectId owner;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Keeps the finished frame alive so the scheduler can still ask done() and read the
        // promise before destroying it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(FixedStep);
        WaitAwaiter await_transform(Seconds s);
        WaitAwaiter await_transform(RealSeconds s);
        WaitAwaiter await_transform(const Until& u);
        WaitAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

  private:
    Handle handle;
};

// Runs every routine. Waits are checked once per frame after Update (fixed-step waits after each step).
class RoutineScheduler {
  public:
    static RoutineHandle Start(ObjectId owner, Routine routine);
    static void Stop(RoutineHandle h);
    static void StopAll(ObjectId owner);
    static bool IsRunning(RoutineHandle h);
    static int RunningCount();
    static void Tick();
    static void OnFixedStep();
    static void Reset();
};

}  // namespace engine
