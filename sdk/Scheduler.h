#pragma once
#include <cstddef>
#include <functional>

namespace sdk {

// The SDKs' own clock and work queue. Work comes due on a later Tick, in the order it was scheduled.
// Some results are handed to a worker thread, as a phone SDK would call back from its own thread;
// Tick waits until the worker has finished them, so runs stay deterministic.
class Scheduler {
  public:
    static void After(double seconds, std::function<void()> action);
    // Runs fn on the worker thread and waits for it.
    static void RunOnWorker(const std::function<void()>& fn);
    static void Tick(double dt);
    static double Now();
    static bool IsWorkerThread();
    static size_t PendingCount();
    // Drops pending work and restarts the clock; the worker stays.
    static void Reset();
    static void Shutdown();
};

}  // namespace sdk
