#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/ScriptSteps.h"

namespace engine {

// A scripted session (--script FILE): one command a line, run one after another as the frames go by.
// Built in: wait S, frames N, tap X Y, drag X1 Y1 X2 Y2 S (canvas pixels, origin top left),
// key NAME, focus lost|gained, pause on|off, clock +Nd|+Nh|+Nm|+Ns|set ISO, screenshot PATH, state,
// quit. Blank lines and lines starting with '#' are skipped. The whole file is parsed before it runs:
// a line that does not parse is logged with its number and the run ends with exit code 2, as it does
// when a step throws ScriptFailure while it runs.
// Main calls Tick() once a frame, before the frame runs.
class ScriptRunner {
  public:
    using Args = std::vector<std::string>;
    // Turns a line's arguments into its step, or sets `error` and returns nothing.
    using CommandParser = std::function<std::optional<ScriptStep>(const Args& args, std::string& error)>;
    using StateField = std::function<nlohmann::json()>;

    struct Callbacks {
        std::function<bool(const std::string& path)> screenshot;
        std::function<void(int exitCode)> quit;
        // Defaults: broadcast the application's focus and pause messages (pause also holds audio).
        std::function<void(bool focused)> focus;
        std::function<void(bool paused)> pause;
    };

    static constexpr int EXIT_PARSE_ERROR = 2;
    static constexpr size_t MAX_BYTES = 1u << 20;
    static constexpr int MAX_FRAMES = 100'000'000;

    // The game's commands (tap-room, drag-hero, swipe) and `state` fields; register before Load.
    static void RegisterCommand(const std::string& name, CommandParser parser);
    static void RegisterStateField(const std::string& name, StateField producer);
    static void ClearRegistrations();

    ScriptRunner();
    bool Load(const std::filesystem::path& file);
    bool LoadText(std::string_view text, std::string_view sourceName = "script");
    void SetCallbacks(Callbacks value) { callbacks = std::move(value); }
    void SetOutput(std::ostream* out) { output = out; }
    // Ends the session after the last line (default on).
    void SetQuitAtEnd(bool value) { quitAtEnd = value; }

    void Tick();
    bool finished() const { return done; }
    std::optional<int> exitCode() const { return exit; }
    // Line number of the command running (0 before the first, or when done).
    int currentLine() const;

    // The `state` line: scene, frame and time, then every registered field.
    nlohmann::ordered_json State() const;

  private:
    struct Line {
        int number = 0;
        std::string text;
        ScriptStep step;
    };

    std::optional<ScriptStep> ParseLine(const Args& words, std::string& error);
    std::optional<ScriptStep> ParseBuiltin(const Args& words, std::string& error, bool& known);
    void Finish(int code);

    std::vector<Line> lines;
    size_t next = 0;
    Callbacks callbacks;
    std::ostream* output;
    bool quitAtEnd = true;
    bool done = false;
    std::optional<int> exit;
};

}  // namespace engine
