/*
 * Parses a session script into steps and plays them over the frames. LoadText turns each command
 * line into a step through ParseLine, which tries the built-in commands first and the registered
 * ones after, so a bad line stops the load before anything has run. Tick calls the current step
 * once a frame until it returns true, then goes on to the next line. Registered commands and state
 * fields sit in one registry shared by all runners, and commands must be in it before the load.
 * Finish is the single way to end a run.
 */
#include "engine/script/ScriptRunner.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/SessionEvents.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Commands are looked up by name; fields stay in a vector because their registration order is the
// order in which State lists them.
struct Registry {
    std::map<std::string, ScriptRunner::CommandParser> commands;
    std::vector<std::pair<std::string, ScriptRunner::StateField>> fields;
};

// Built on first use, so a registration made during static initialisation finds it ready.
Registry& R() {
    static Registry registry;
    return registry;
}

// Splits at any run of whitespace. There is no quoting, so an argument cannot contain a space.
ScriptRunner::Args Split(std::string_view line) {
    ScriptRunner::Args words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole word must be a number: "1.5x" fails because strtof stops before the end. The finite
// test refuses "nan", "inf" and overflow such as "1e99".
std::optional<float> Number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The expected size is count + 1 because w[0] is the command itself. On a bad number `out` holds
// the ones read before it, so use it only after true.
bool Numbers(const ScriptRunner::Args& w, size_t count, std::vector<float>& out, std::string& error) {
    if (w.size() != count + 1) {
        error = w[0] + " takes " + std::to_string(count) + " number" + (count == 1 ? "" : "s");
        return false;
    }
    out.clear();
    for (size_t i = 1; i < w.size(); ++i) {
        auto v = Number(w[i]);
        if (!v) {
            error = "not a number: '" + w[i] + "'";
            return false;
        }
        out.push_back(*v);
    }
    return true;
}

// False is a valid answer here (the `off` word), so callers must test the optional itself before
// its value.
std::optional<bool> Switch(const ScriptRunner::Args& w, const char* on, const char* off, std::string& error) {
    if (w.size() == 2 && w[1] == on) return true;
    if (w.size() == 2 && w[1] == off) return false;
    error = w[0] + " takes " + on + " or " + off;
    return std::nullopt;
}

// "+3d", "-90s" (also h and m) as seconds.
std::optional<long long> ClockOffset(const std::string& text) {
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    static const std::map<char, long long> units = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
    auto unit = units.find(text.back());
    if (unit == units.end()) return std::nullopt;
    std::string digits = text.substr(1, text.size() - 2);
    // Nine digits at most keep stoll from throwing and the product in range: 999999999 days is
    // about 8.6e13 seconds. "+3d" gives 3 * 86400 = 259200, "-90s" gives -90.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
        return std::nullopt;
    return (text[0] == '-' ? -1 : 1) * std::stoll(digits) * unit->second;
}

std::optional<Clock::TimePoint> ClockTime(std::string text) {
    // Ten characters are taken as a date alone and get midnight. A 'T' after the date becomes a
    // space, the form handed to ParseLocal.
    if (text.size() == 10) text += " 00:00:00";
    if (text.size() > 10 && text[10] == 'T') text[10] = ' ';
    Clock::TimePoint t;
    if (!Clock::ParseLocal(text, t)) return std::nullopt;
    return t;
}

bool SafeShotPath(const std::string& path) {
    std::filesystem::path p(path);
    if (p.extension() != ".png") return false;
    // Whole path parts are compared, so "a..b.png" passes and "../b.png" does not. The extension
    // test is case-sensitive: ".PNG" is refused.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

void ScriptRunner::RegisterCommand(const std::string& name, CommandParser parser) {
    R().commands[name] = std::move(parser);
}

void ScriptRunner::RegisterStateField(const std::string& name, StateField producer) {
    for (auto& f : R().fields)
        if (f.first == name) {
            // Replacing in place keeps the field's position in the state line.
            f.second = std::move(producer);
            return;
        }
    R().fields.emplace_back(name, std::move(producer));
}

void ScriptRunner::ClearRegistrations() { R() = Registry{}; }

ScriptRunner::ScriptRunner() : output(&std::cout) {}

bool ScriptRunner::Load(const std::filesystem::path& file) {
    std::string why;
    auto text = FileUtil::ReadAll(file, MAX_BYTES, &why);
    if (!text) {
        Debug::LogError("[Script] cannot read " + file.string() + ": " + why);
        // Drops an earlier script's lines, so they cannot run in place of the one that could not
        // be read.
        lines.clear();
        exit = EXIT_PARSE_ERROR;
        return false;
    }
    return LoadText(*text, file.filename().string());
}

bool ScriptRunner::LoadText(std::string_view text, std::string_view sourceName) {
    // A full reset lets the same runner load another script after one has finished or failed.
    lines.clear();
    next = 0;
    done = false;
    exit.reset();
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        // getline stops at '\n' only, so a file with CRLF endings leaves a '\r'. Split would skip
        // it, but the raw text is also kept for log messages.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        Args words = Split(raw);
        if (words.empty() || words[0][0] == '#') continue;
        std::string error;
        auto step = ParseLine(words, error);
        if (!step) {
            Debug::LogError("[Script] " + std::string(sourceName) + ":" + std::to_string(number) + ": " +
                            error + " (" + raw + ")");
            // The good lines before the bad one go too: a script is loaded whole or not at all.
            lines.clear();
            exit = EXIT_PARSE_ERROR;
            return false;
        }
        lines.push_back({number, raw, std::move(*step)});
    }
    return true;
}

std::optional<ScriptStep> ScriptRunner::ParseLine(const Args& words, std::string& error) {
    bool known = true;
    auto step = ParseBuiltin(words, error, known);
    // A built-in with bad arguments also returns nothing but leaves `known` true, so a registered
    // command of the same name never takes over and the built-in's error is kept.
    if (known) return step;
    auto it = R().commands.find(words[0]);
    if (it == R().commands.end()) {
        error = "unknown command '" + words[0] + "'";
        return std::nullopt;
    }
    // Registered parsers get the arguments without the command name, unlike the built-in helpers,
    // which expect it in w[0].
    Args args(words.begin() + 1, words.end());
    std::optional<ScriptStep> custom;
    try {
        custom = it->second(args, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // A parser may return an optional that holds an empty function. Calling that would throw, so
    // it becomes a step that does nothing and ends at once.
    if (custom && !*custom) custom = ScriptSteps::Once([] {});
    if (!custom && error.empty()) error = "bad arguments for " + words[0];
    return custom;
}

// Several steps capture `this`, so the runner must outlive them and must not be copied or moved
// once a script is loaded.
std::optional<ScriptStep> ScriptRunner::ParseBuiltin(const Args& w, std::string& error, bool& known) {
    const std::string& cmd = w[0];
    std::vector<float> n;
    if (cmd == "wait") {
        if (!Numbers(w, 1, n, error)) return std::nullopt;
        // The comma operator sets the error and then returns nothing; the checks below use the
        // same form.
        if (n[0] < 0) return error = "wait takes seconds >= 0", std::nullopt;
        return ScriptSteps::Wait(n[0]);
    }
    if (cmd == "frames") {
        if (!Numbers(w, 1, n, error)) return std::nullopt;
        // Refusing fractions and anything above MAX_FRAMES keeps the cast to int exact and in
        // range: "frames 2.5" is an error, not two frames.
        if (n[0] < 0 || n[0] != std::floor(n[0]) || n[0] > MAX_FRAMES)
            return error = "frames takes a whole count up to " + std::to_string(MAX_FRAMES), std::nullopt;
        return ScriptSteps::Frames(static_cast<int>(n[0]));
    }
    if (cmd == "tap") {
        if (!Numbers(w, 2, n, error)) return std::nullopt;
        Vec2 p(n[0], n[1]);
        // The point is converted when the tap starts, not at load, since the screen size may have
        // changed by then.
        return ScriptSteps::Deferred([p] { return ScriptSteps::Tap(ScriptSteps::CanvasToScreen(p)); });
    }
    if (cmd == "drag") {
        if (!Numbers(w, 5, n, error)) return std::nullopt;
        if (n[4] < 0) return error = "drag takes seconds >= 0", std::nullopt;
        Vec2 a(n[0], n[1]), b(n[2], n[3]);
        float s = n[4];
        return ScriptSteps::Deferred([a, b, s] {
            return ScriptSteps::Drag(ScriptSteps::CanvasToScreen(a), ScriptSteps::CanvasToScreen(b), s);
        });
    }
    if (cmd == "key") {
        auto key = w.size() == 2 ? Input::KeyFromName(w[1]) : std::nullopt;
        if (!key) return error = "key takes one key name (a-z, 0-9, escape, back, space, ...)", std::nullopt;
        return ScriptSteps::Key(*key);
    }
    if (cmd == "focus") {
        auto lost = Switch(w, "lost", "gained", error);
        if (!lost) return std::nullopt;
        // Switch gives true for its first word, here "lost", so the value is inverted.
        bool focused = !*lost;
        return ScriptSteps::Once([this, focused] {
            // A callback replaces the default handling entirely. It is looked up when the step
            // runs, so it may be set after the load.
            if (callbacks.focus) {
                callbacks.focus(focused);
                return;
            }
            // As the window would: a lost focus also cancels the fingers down.
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
            Input::HandleEvent(e);
            SessionEvents::Focus(focused);
        });
    }
    if (cmd == "pause") {
        auto on = Switch(w, "on", "off", error);
        if (!on) return std::nullopt;
        bool paused = *on;
        return ScriptSteps::Once([this, paused] {
            if (callbacks.pause) {
                callbacks.pause(paused);
                return;
            }
            SessionEvents::Pause(paused);
        });
    }
    if (cmd == "clock") {
        if (w.size() == 2) {
            // An offset or date that does not parse falls through to the shared error at the end
            // of this block.
            if (auto by = ClockOffset(w[1]))
                return ScriptSteps::Once([s = *by] {
                    if (!SessionEvents::AdvanceClock(std::chrono::seconds(s)))
                        Debug::LogWarning("[Script] clock jump refused: it leaves the dates the game keeps");
                });
        } else if (w.size() >= 3 && w[1] == "set") {
            // The date and time may come as one word or two: with four words, w[2] and w[3] are
            // joined by a space. Five or more are refused.
            std::string when = w[2] + (w.size() == 4 ? " " + w[3] : "");
            if (auto t = w.size() <= 4 ? ClockTime(when) : std::nullopt)
                return ScriptSteps::Once([t = *t] { SessionEvents::SetClock(t); });
        }
        return error = "clock takes +Nd, -Nd (also h, m, s) or set YYYY-MM-DDTHH:MM:SS (a date that exists)",
               std::nullopt;
    }
    if (cmd == "screenshot") {
        if (w.size() != 2 || !SafeShotPath(w[1]))
            return error = "screenshot takes one .png path without '..'", std::nullopt;
        std::string path = w[1];
        return ScriptSteps::Once([this, path] {
            // Neither missing support nor a failed shot ends the run or changes its exit code.
            if (!callbacks.screenshot)
                Debug::LogWarning("[Script] no screenshot support; skipped " + path);
            else if (!callbacks.screenshot(path))
                Debug::LogError("[Script] screenshot failed: " + path);
        });
    }
    if (cmd == "state" || cmd == "quit") {
        if (w.size() != 1) return error = cmd + " takes no arguments", std::nullopt;
        if (cmd == "quit") return ScriptSteps::Once([this] { Finish(0); });
        // std::endl flushes, so a program reading the output gets the state as soon as the step
        // runs.
        return ScriptSteps::Once([this] { *output << State().dump() << std::endl; });
    }
    known = false;
    return std::nullopt;
}

nlohmann::ordered_json ScriptRunner::State() const {
    nlohmann::ordered_json state;
    state["scene"] = SceneManager::GetActiveScene().name;
    state["frame"] = Time::frameCount();
    // Rounded to milliseconds: 12.34567 becomes 12.346.
    state["time"] = std::round(Time::time() * 1000.0) / 1000.0;
    for (const auto& [name, producer] : R().fields) {
        // A producer that throws costs only its own field, which becomes null; the others are
        // still reported.
        try {
            state[name] = producer();
        } catch (const std::exception& e) {
            Debug::LogError("[Script] state field " + name + " failed: " + e.what());
            state[name] = nullptr;
        }
    }
    return state;
}

int ScriptRunner::currentLine() const { return !done && next < lines.size() ? lines[next].number : 0; }

void ScriptRunner::Finish(int code) {
    // The first code wins, and the quit callback runs at most once. `done` is set before that
    // call, so a callback that comes back here does nothing.
    if (done) return;
    done = true;
    exit = code;
    if (callbacks.quit) callbacks.quit(code);
}

void ScriptRunner::Tick() {
    if (done) return;
    // A failed load is ended here, so the quit callback is called from the frame loop and not from
    // inside Load.
    if (exit == EXIT_PARSE_ERROR) {
        Finish(EXIT_PARSE_ERROR);
        return;
    }
    // Instant commands run back to back; a command that needs frames holds the rest until it ends.
    while (!done && next < lines.size()) {
        // Starts true so that a step that throws an ordinary exception counts as ended: the error
        // is logged and the script goes on. ScriptFailure derives from std::exception, so its
        // handler must come first.
        bool finishedLine = true;
        try {
            finishedLine = lines[next].step();
        } catch (const ScriptFailure& e) {
            Debug::LogError("[Script] line " + std::to_string(lines[next].number) + ": " + e.what() + " (" +
                            lines[next].text + ")");
            Finish(EXIT_PARSE_ERROR);
            return;
        } catch (const std::exception& e) {
            Debug::LogError("[Script] line " + std::to_string(lines[next].number) + " failed: " + e.what());
        }
        if (!finishedLine) return;
        ++next;
    }
    // A script with no commands ends on its first Tick. With quitAtEnd off the runner stays
    // unfinished after the last line, and further Ticks do nothing.
    if (!done && next >= lines.size() && quitAtEnd) Finish(0);
}

}  // namespace engine
