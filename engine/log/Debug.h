#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { INFO = 0, WARNING = 1, ERROR = 2 };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The game's log. Lines go to stderr unless muted; tests attach a capture to read them back.
class Debug {
  public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Echo to stderr (on by default; tests and headless runs may turn it off).
    static void SetEcho(bool echo);
    static void SetMinimumEchoLevel(LogLevel level);
};

// Collects every line written while it lives (nesting allowed).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { entries.clear(); }

  private:
    friend class Debug;
    std::vector<LogEntry> entries;
};

}  // namespace engine
