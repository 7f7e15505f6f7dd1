#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file helpers. Every write goes through a temp file in the same folder, flushed, fsynced and
// renamed over the target, so a crash leaves either the old file or the new one, never a torn one.
class FileUtil {
  public:
    static constexpr size_t MAX_READ_BYTES = 64u << 20;

    // With `error` given, a failure is told there instead of logged (safe off the main thread).
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view content,
                            std::string* error = nullptr);
    // The whole file, only when it is a regular file (a FIFO or a device would block or never end) of at
    // most maxBytes; otherwise nothing, and `error` (when given) says why.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path,
                                              size_t maxBytes = MAX_READ_BYTES, std::string* error = nullptr);
    // A regular file is there.
    static bool Exists(const std::filesystem::path& path);
    // Something (of any kind, a dangling link included) is there.
    static bool Present(const std::filesystem::path& path);
    // Moves a bad file aside as name + suffix, or name + suffix + ".2", ".3", ... when that is taken, so
    // no earlier copy is lost either; `copy` leaves the file itself in place. The new name, or "" (logged).
    static std::filesystem::path KeepAside(const std::filesystem::path& path,
                                           std::string_view suffix = ".bad", bool copy = false);
    // Deletes the temp files a write killed half-way left in `dir`; returns how many went.
    static int RemoveStaleTemps(const std::filesystem::path& dir);
};

// The persistent data folder: --data-dir, else the platform preference path. Setting it clears the
// temp files earlier runs left behind.
class DataFolder {
  public:
    static void Set(const std::filesystem::path& dir);
    static const std::filesystem::path& Get();
    static std::filesystem::path File(std::string_view name);
};

}  // namespace engine
