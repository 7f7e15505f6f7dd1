#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

// Readers for the remote settings records: a missing key keeps the default quietly, a value of the
// wrong type is logged and the default kept.
class ConfigJson {
  public:
    // The object in text, or nothing (logged) when the text is not a JSON object.
    static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string_view what);
    static void Read(const nlohmann::json& obj, const char* key, bool& field, std::string_view what);
    static void Read(const nlohmann::json& obj, const char* key, float& field, std::string_view what);
    static void Read(const nlohmann::json& obj, const char* key, int& field, std::string_view what,
                     int minimum);
};
