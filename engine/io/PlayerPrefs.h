#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The engine's key/value store: one JSON file ("settings.json") in the data folder, loaded once,
// written atomically on Save and at quit (through FileWriter, so off the frame once it runs in the
// background; a failure is logged).
class PlayerPrefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // Forget what is loaded (the next read loads the file again); for tests and data-folder changes.
    static void Reload();

    static constexpr const char* FILE_NAME = "settings.json";
    static constexpr size_t MAX_BYTES = 1u << 20;
};

}  // namespace engine
