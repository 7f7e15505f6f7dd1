#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/script/SessionRecord.h"

namespace engine {

// Records one session (--record FILE). Main starts it before anything reads the data folder, calls
// EndFrame after each frame and Finish when the run ends.
class SessionRecorder {
  public:
    SessionRecorder();
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Keeps the header and the data folder's files as they are now, and starts seeing the input and the
    // session's messages. False, with the reason, when a file is beyond what a record holds.
    bool Start(const SessionRecord& header, const std::filesystem::path& dataDir, std::string& error);
    // After each frame: its time step, and every CHECKPOINT_EVERY frames a hash of the state.
    void EndFrame();
    // Stops seeing, keeps the final state and writes the file.
    bool Finish(const std::filesystem::path& file, std::string& error);

    // The `state` line, as scripted sessions print it.
    static std::string StateLine();

  private:
    void Stop();
    std::shared_ptr<SessionRecord> record;
};

}  // namespace engine
