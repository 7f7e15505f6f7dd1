/*
 * Passes each log line to every attached LogCapture and, when echo and level allow, to stderr. The
 * level-named methods all end in Write. Captures join a process-wide list when constructed and
 * leave it when destroyed, under the mutex that Write holds.
 */
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    bool echo = true;
    LogLevel minimumEcho = LogLevel::INFO;
};
// Built on first use, so logging also works while other static objects are being initialised.
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::WARNING:
            return "warning: ";
        case LogLevel::ERROR:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::INFO, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::WARNING, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::ERROR, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Held over both the captures and the print, so all see lines in the same order. The mutex is
    // not recursive: nothing called below may log.
    std::lock_guard lock(s.mutex);
    // Captures receive the line whatever the echo settings are.
    for (LogCapture* c : s.captures) c->entries.push_back({level, std::string(text)});
    if (s.echo && level >= s.minimumEcho) {
        // The explicit length is needed because a string_view need not end in a null.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

void Debug::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

void Debug::SetMinimumEchoLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimumEcho = level;
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    auto& v = State().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

// Counts entries, not occurrences: one line "a a" counts once for "a".
int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
