/*
 * Keeps a clock that moves forward only in Tick and a list of actions with due times. Tick takes
 * out what is due and runs it on the calling thread; an action that must answer from another
 * thread goes through RunOnWorker, which blocks until the worker has finished. Because the ticking
 * thread waits meanwhile, a callback on the worker can call After without both threads touching
 * the list at once.
 */
#include "sdk/Scheduler.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"

namespace sdk {

namespace {

struct Item {
    double due;
    unsigned long seq;
    std::function<void()> action;
};

#ifdef __EMSCRIPTEN__
constexpr bool HAS_THREADS = false;  // the browser build runs without threads: callbacks run in place
#else
constexpr bool HAS_THREADS = true;
#endif

void RunGuarded(const std::function<void()>& fn) {
    if (fn) engine::Guarded("[SDK] callback failed", fn);
}

class Worker {
  public:
    ~Worker() { Stop(); }

    void Run(const std::function<void()>& fn) {
        // A callback already on the worker runs in place; handed over, it would wait for the very
        // thread it occupies.
        if (std::this_thread::get_id() == threadId || !HAS_THREADS) {
            RunGuarded(fn);
            return;
        }
        std::unique_lock lock(mutex);
        // Started under the lock, so Loop cannot look at job before it is set below.
        if (!thread.joinable()) Start();
        // A bare pointer is enough: Run does not return, and fn stays alive, until done is set.
        job = &fn;
        done = false;
        wake.notify_all();
        finished.wait(lock, [this] { return done; });
    }

    void Stop() {
        {
            std::lock_guard lock(mutex);
            if (!thread.joinable()) return;
            quit = true;
            wake.notify_all();
        }
        // Joined outside the lock, since Loop has to take the mutex again to see quit.
        thread.join();
        quit = false;
        threadId = {};
    }

    std::thread::id threadId;

  private:
    void Start() {
        thread = std::thread([this] { Loop(); });
        threadId = thread.get_id();
    }

    void Loop() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return quit || job != nullptr; });
            if (job) {
                const std::function<void()>* current = job;
                lock.unlock();
                RunGuarded(*current);
                lock.lock();
                job = nullptr;
                done = true;
                finished.notify_all();
            }
            if (quit) return;
        }
    }

    std::mutex mutex;
    std::condition_variable wake, finished;
    std::thread thread;
    const std::function<void()>* job = nullptr;
    bool done = false;
    bool quit = false;
};

struct SchedulerState {
    double now = 0;
    unsigned long nextSeq = 0;
    std::vector<Item> items;
    std::vector<Item> due;
    // Declared last and so destroyed first: the thread is joined before the lists go away.
    Worker worker;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

}  // namespace

void Scheduler::After(double seconds, std::function<void()> action) {
    SchedulerState& s = State();
    s.items.push_back({s.now + (seconds > 0 ? seconds : 0), s.nextSeq++, std::move(action)});
}

void Scheduler::RunOnWorker(const std::function<void()>& fn) { State().worker.Run(fn); }

void Scheduler::Tick(double dt) {
    SchedulerState& s = State();
    if (dt > 0) s.now += dt;
    unsigned long boundary = s.nextSeq;
    s.due.clear();
    // Due items are moved out before any of them runs, so an action can call After without
    // disturbing the loop; what it adds waits for the next Tick, even with a delay of 0.
    std::erase_if(s.items, [&](Item& item) {
        if (item.due > s.now || item.seq >= boundary) return false;
        s.due.push_back(std::move(item));
        return true;
    });
    // With delays of 0.5 and then 0.2 scheduled at time 0, Tick(1) runs the 0.2 one first; seq
    // settles equal times.
    std::sort(s.due.begin(), s.due.end(),
              [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (Item& item : s.due) RunGuarded(item.action);
    s.due.clear();
}

double Scheduler::Now() { return State().now; }

bool Scheduler::IsWorkerThread() { return std::this_thread::get_id() == State().worker.threadId; }

size_t Scheduler::PendingCount() { return State().items.size(); }

void Scheduler::Reset() {
    SchedulerState& s = State();
    s.items.clear();
    s.now = 0;
}

void Scheduler::Shutdown() {
    Reset();
    State().worker.Stop();
}

}  // namespace sdk
