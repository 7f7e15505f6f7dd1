#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/script/SessionRecord.h"

namespace engine {

// Plays a recorded session back (--replay FILE): main restores its data files, then before each frame
// feeds that frame's events and steps it by its recorded time, and after it checks the checkpoint.
class SessionReplay {
  public:
    explicit SessionReplay(SessionRecord record) : rec(std::move(record)) {}

    // Writes the recorded data files into dir, which must hold no file yet: a replay never writes over
    // a player's data.
    bool RestoreData(const std::filesystem::path& dir, std::string& error) const;

    const SessionRecord& record() const { return rec; }
    bool done() const { return frame >= static_cast<int>(rec.steps.size()); }
    // Feeds the coming frame's events; returns its time step.
    float BeforeFrame();
    // After the frame: why the state departs from the record at this frame's checkpoint, if it does.
    std::optional<std::string> AfterFrame();
    // After the last frame: why the final state departs from the recorded one, if it does.
    std::optional<std::string> CheckFinal(const std::string& stateLine) const;

  private:
    SessionRecord rec;
    int frame = 0;
    size_t nextEvent = 0, nextMark = 0;
};

}  // namespace engine
