/*
 * Writes files on one background thread, or at once in the caller when that thread is not running.
 * Write queues a job, the worker passes it to FileUtil::WriteAtomic and keeps the result, and Poll
 * or Flush hands finished results to their callbacks on the calling thread. The queue, results and
 * flags are guarded by a single mutex.
 */
#include "engine/io/FileWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/FileUtil.h"

namespace engine {

namespace {

struct Job {
    std::filesystem::path path;
    std::string content;
    FileWriter::Done done;
    bool ok = false;
    std::string error;
};

class Worker {
  public:
    ~Worker() { Stop(); }

    void Start() {
        std::lock_guard lock(mutex);
        if (thread.joinable()) return;
        stopping = false;
        thread = std::thread([this] { Run(); });
    }

    void Stop() {
        {
            std::lock_guard lock(mutex);
            if (!thread.joinable()) return;
            // Set under the lock so that the worker cannot miss it between testing its condition
            // and going to sleep. The join happens unlocked, because Run needs the mutex to finish
            // the queue.
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    bool running() {
        std::lock_guard lock(mutex);
        return thread.joinable();
    }

    void Queue(Job job) {
        {
            std::lock_guard lock(mutex);
            ++asked;
            queue.push_back(std::move(job));
        }
        wake.notify_all();
    }

    std::vector<Job> TakeFinished(bool wait) {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: the job being written has already left it, and busy covers
        // that gap.
        if (wait) idle.wait(lock, [this] { return queue.empty() && !busy; });
        std::vector<Job> out = std::move(finished);
        finished.clear();
        // A job counts as pending until it is collected here, not just until it is written.
        asked -= out.size();
        return out;
    }

    size_t pending() {
        std::lock_guard lock(mutex);
        return asked;
    }

  private:
    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) return;  // stopping, and everything asked is written
            Job job = std::move(queue.front());
            queue.pop_front();
            busy = true;
            // Unlocked during the disk work, so callers can go on queueing.
            lock.unlock();
            job.ok = FileUtil::WriteAtomic(job.path, job.content, &job.error);
            lock.lock();
            busy = false;
            finished.push_back(std::move(job));
            if (queue.empty()) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> queue;
    std::vector<Job> finished;
    size_t asked = 0;
    bool busy = false, stopping = false;
    std::thread thread;
};

Worker& W() {
    static Worker worker;
    return worker;
}

// Runs with no lock held, so a callback may itself call Write.
void RunCallbacks(std::vector<Job> jobs) {
    for (Job& job : jobs)
        if (job.done) job.done(job.ok, job.error);
}

}  // namespace

void FileWriter::Write(std::filesystem::path path, std::string content, Done done) {
    if (!W().running()) {
        std::string error;
        const bool ok = FileUtil::WriteAtomic(path, content, &error);
        // Without the worker, the callback runs before Write returns.
        if (done) done(ok, error);
        return;
    }
    W().Queue({std::move(path), std::move(content), std::move(done), false, {}});
}

void FileWriter::Poll() { RunCallbacks(W().TakeFinished(false)); }

void FileWriter::Flush() { RunCallbacks(W().TakeFinished(true)); }

void FileWriter::SetBackground([[maybe_unused]] bool on) {
#ifndef __EMSCRIPTEN__
    if (on) return W().Start();
#endif
    // Stop alone would write what is queued but leave the callbacks waiting for a later Poll or
    // Flush.
    Flush();
    W().Stop();
}

bool FileWriter::background() { return W().running(); }

size_t FileWriter::pending() { return W().pending(); }

}  // namespace engine
