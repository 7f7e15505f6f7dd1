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
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view content);
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    // Moves a bad file aside (name + suffix, replacing an older one) so nothing is lost.
    static bool KeepAside(const std::filesystem::path& path, std::string_view suffix = ".bad");
};

// The persistent data folder: --data-dir, else the platform preference path.
class DataFolder {
  public:
    static void Set(const std::filesystem::path& dir);
    static const std::filesystem::path& Get();
    static std::filesystem::path File(std::string_view name);
};

}  // namespace engine
