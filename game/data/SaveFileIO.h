#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reading and writing the two save files with their log lines. A corrupt file is moved aside as
// "<name>.bad" so that the fresh record written later never destroys what could still be rescued.
class SaveFileIO {
  public:
    // The parsed document, or nothing (logged) when the file is missing, unreadable or not JSON.
    static std::optional<nlohmann::json> Read(const std::filesystem::path& path);
    // Atomic write; `what` names the record in the log lines ("" or "LevelSave").
    static bool Write(const std::filesystem::path& path, const std::string& text, std::string_view what);
    // For a file that parsed but does not hold a record at all.
    static void Reject(const std::filesystem::path& path, std::string_view error);
};
