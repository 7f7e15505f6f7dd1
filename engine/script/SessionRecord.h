#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/SessionEvent.h"

namespace engine {

// One recorded session (--record, --replay): what the run started from (the build, the seed, the window,
// the wall clock, the data folder's files, the arguments main gives again), each frame's time step, the
// events at their frames (the clipboard's texts as the game read them), and a
// hash of the state every CHECKPOINT_EVERY frames and the state after the last frame, to tell where a
// replay departs. Stored as one JSON document, pointer positions in canvas pixels of the 1080x1920
// reference (origin top left), one event a line. A file that is too large, cut short, out of order or
// outside these limits is refused whole, with the reason.
struct SessionRecord {
    static constexpr int FORMAT = 1;
    static constexpr size_t MAX_BYTES = 8u << 20;  // the bounded JSON reader's own limit
    static constexpr int MAX_FRAMES = 1'000'000;   // over four hours at 60 frames a second
    static constexpr size_t MAX_EVENTS = 200'000;
    static constexpr size_t MAX_FILES = 32;
    static constexpr size_t MAX_FILE_BYTES = 4u << 20;  // the saves' own limit
    static constexpr size_t MAX_ARGUMENTS = 16;
    static constexpr int CHECKPOINT_EVERY = 60;

    struct DataFile {
        std::string name;
        std::string bytes;
    };
    struct Checkpoint {
        int frame = 0;
        uint64_t hash = 0;
    };

    std::string version;
    uint64_t seed = 0;
    int width = 540, height = 960;  // the screen in pixels
    bool virtualTime = false;
    std::string scene = "Logo";
    long long clock = 0;  // the wall clock at the start, seconds since 1970 (UTC)
    std::vector<DataFile> files;
    // Command-line arguments main chooses to keep and passes again in a replay (each at most
    // SessionEvent::MAX_TEXT_BYTES); none in records made before there were any.
    std::vector<std::string> arguments;
    std::vector<float> steps;          // each frame's unscaled time step; its size is the frame count
    std::vector<SessionEvent> events;  // in frame order; positions in screen pixels
    std::vector<Checkpoint> checkpoints;
    std::string finalState;  // the `state` line after the last frame, "" when not kept

    std::string ToText() const;
    static std::optional<SessionRecord> FromText(std::string_view text, std::string& error);
    // The file, only when it is a regular file within MAX_BYTES.
    static std::optional<SessionRecord> Read(const std::filesystem::path& file, std::string& error);

    // FNV-1a, 64 bits: the checkpoints' hash of a state line.
    static uint64_t Hash(std::string_view text);
    // A hash as the file writes it: 16 hexadecimal digits.
    static std::string HashText(uint64_t hash);
    // A plain file name of the data folder: letters, digits, '.', '_' and '-', not starting with '.'.
    static bool SafeFileName(std::string_view name);
};

}  // namespace engine
