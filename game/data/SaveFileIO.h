#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reading and writing the two save files with their log lines. A file that cannot be used is moved aside
// as "<name>.bad" (numbered when one exists) so that the fresh record written later never destroys what
// could still be rescued.
class SaveFileIO {
  public:
    static constexpr size_t MAX_BYTES = 4u << 20;

    enum class State {
        MISSING,     // nothing there
        UNREADABLE,  // there but not readable (permissions, I/O error, not a regular file, too large)
        SET_ASIDE,   // read but not JSON, or too deep: moved aside
        READ,        // `doc` holds the document
    };
    static State Read(const std::filesystem::path& path, nlohmann::json& doc);
    // The parsed document, or nothing (logged) when the file is missing, unreadable or not JSON.
    static std::optional<nlohmann::json> Read(const std::filesystem::path& path);
    // Atomic write, off the frame once the writer runs in the background (engine::FileWriter); `what` names
    // the record in the log lines ("" or "LevelSave"). False when it failed at once; a failure found
    // later is logged and calls `failed` on this thread.
    using Failed = std::function<void()>;
    static bool Write(const std::filesystem::path& path, const std::string& text, std::string_view what,
                      Failed failed = {});
    // For a file that parsed but does not hold a record at all: moved aside.
    static void Reject(const std::filesystem::path& path, std::string_view error);
    // For a record read only in part: a copy is kept aside before the repaired record replaces it.
    static bool KeepCopy(const std::filesystem::path& path, int problems);
};
