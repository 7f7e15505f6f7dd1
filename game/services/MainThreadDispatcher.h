#pragma once
#include <cstddef>
#include <functional>

#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

// Runs work handed over from any thread on the main loop. Each of its two queues has its own lock;
// queued actions run while the action lock is held, so an action may queue more work.
class MainThreadDispatcher : public Singleton<MainThreadDispatcher> {
  public:
    static void Enqueue(std::function<void()> action);
    static void Enqueue(engine::Routine routine);
    static void Enqueue(std::function<void()> action, float delay);
    // Waits delay seconds of game time, then calls action.
    static engine::Routine IEnumeratorDelay(std::function<void()> action, float delay);

    static size_t PendingActions();
    static size_t PendingRoutines();
    // Drops everything queued (tests).
    static void Clear();

    void Update() override;
};
