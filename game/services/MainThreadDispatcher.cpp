/*
 * Collects callbacks and routines in two first-in, first-out queues and empties them in Update,
 * actions before routines. A delayed action is wrapped in a routine and takes the second queue.
 * The queues exist apart from the component, so work can be queued before an instance does.
 */
#include "game/services/MainThreadDispatcher.h"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/log/Debug.h"

namespace {
struct Queues {
    // Recursive because an action running under this lock may call Enqueue on the same thread,
    // which a plain mutex does not allow.
    std::recursive_mutex actionLock;
    std::deque<std::function<void()>> actions;
    std::recursive_mutex routineLock;
    std::deque<engine::Routine> routines;
};
// A local static is initialised once even when several threads make the first call together.
Queues& TheQueues() {
    static Queues queues;
    return queues;
}

// Stops exceptions here so that one failing action does not end the drain and hold back those
// behind it.
void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[MainThreadDispatcher] action failed: ") + e.what());
    } catch (...) {
        engine::Debug::LogError("[MainThreadDispatcher] action failed");
    }
}
}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Queues& q = TheQueues();
    std::lock_guard lock(q.actionLock);
    q.actions.push_back(std::move(action));
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    Queues& q = TheQueues();
    std::lock_guard lock(q.routineLock);
    q.routines.push_back(std::move(routine));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action, float delay) {
    Enqueue(IEnumeratorDelay(std::move(action), delay));
}

// The action is taken by value so that it lives in the coroutine frame through the wait.
engine::Routine MainThreadDispatcher::IEnumeratorDelay(std::function<void()> action, float delay) {
    co_await engine::Seconds{delay};
    if (action) RunGuarded(action);
}

size_t MainThreadDispatcher::PendingActions() {
    std::lock_guard lock(TheQueues().actionLock);
    return TheQueues().actions.size();
}

size_t MainThreadDispatcher::PendingRoutines() {
    std::lock_guard lock(TheQueues().routineLock);
    return TheQueues().routines.size();
}

void MainThreadDispatcher::Clear() {
    Queues& q = TheQueues();
    {
        // This scope releases the action lock before the routine lock is taken, so the two are not
        // held together.
        std::lock_guard lock(q.actionLock);
        q.actions.clear();
    }
    std::lock_guard lock(q.routineLock);
    q.routines.clear();
}

void MainThreadDispatcher::Update() {
    Queues& q = TheQueues();
    {
        std::lock_guard lock(q.actionLock);
        // Runs until empty, so work queued by an action runs in this same Update. An action meant
        // to repeat every frame must not requeue itself directly.
        while (!q.actions.empty()) {
            // Moved out and removed before the call, so the action can push to the queue while it
            // runs.
            std::function<void()> action = std::move(q.actions.front());
            q.actions.pop_front();
            if (action) RunGuarded(action);
        }
    }
    std::lock_guard lock(q.routineLock);
    // Drained second, so a routine queued by an action above starts in this Update.
    while (!q.routines.empty()) {
        engine::Routine routine = std::move(q.routines.front());
        q.routines.pop_front();
        StartRoutine(std::move(routine));
    }
}
