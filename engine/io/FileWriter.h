#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Whole-file writes kept out of the frame: each is FileUtil::WriteAtomic (and its fsyncs) on one worker
// thread, in the order asked. `done` runs on the asking thread, from Poll or Flush, with the outcome.
// Until SetBackground(true), and always where there are no threads, a write happens inside Write and
// `done` runs before it returns.
class FileWriter {
  public:
    using Done = std::function<void(bool ok, const std::string& error)>;

    static void Write(std::filesystem::path path, std::string content, Done done = {});
    // Runs the callbacks of the writes that have finished.
    static void Poll();
    // Waits for every write asked so far, then runs their callbacks: before reading what was written,
    // and when the application may be stopped (pause, focus loss, quit).
    static void Flush();
    // Off waits for what is queued first.
    static void SetBackground(bool on);
    static bool background();
    // Writes asked whose callbacks have not run.
    static size_t pending();
};

}  // namespace engine
