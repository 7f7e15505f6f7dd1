#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// Stand-in for the analytics service: events and user properties become JSON lines in analytics.log.
class Analytics {
  public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double, int64_t> value;
    };

    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {});
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    // Letters, digits and underscores, starting with a letter, at most 40 characters.
    static bool IsValidName(const std::string& name);

    static void ResetState();

    static constexpr const char* FILE_NAME = "analytics.log";
};

}  // namespace sdk
