#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// Stand-in for the remote-configuration service. Its "server" is remote_config.json in the data folder
// (an object of key to value); without that file, or without network, a fetch fails as offline.
// Activated values are kept in the data folder for the next run. Task results are reported from the
// service's own thread.
class RemoteConfig {
  public:
    enum class ValueSource { STATIC = 0, DEFAULT = 1, REMOTE = 2 };
    enum class LastFetchStatus { NONE = 0, SUCCESS = 1, FAILURE = 2 };

    struct ConfigValue {
        std::string StringValue;
        ValueSource Source = ValueSource::STATIC;
        std::optional<int64_t> TryLongValue() const;
        std::optional<double> TryDoubleValue() const;
        std::optional<bool> TryBooleanValue() const;
        int64_t LongValue() const { return TryLongValue().value_or(0); }
        double DoubleValue() const { return TryDoubleValue().value_or(0.0); }
        bool BooleanValue() const { return TryBooleanValue().value_or(false); }
    };

    static void SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                 std::function<void()> onDone);
    static void FetchAsync(double cacheExpirationSeconds, std::function<void(bool succeeded)> onDone);
    static void ActivateAsync(std::function<void(bool activated)> onDone);
    static ConfigValue GetValue(const std::string& key);
    static LastFetchStatus lastFetchStatus();
    // The server's answer as key to text (objects and numbers as their JSON); nothing when malformed.
    static std::optional<std::map<std::string, std::string>> ParseServer(std::string_view text);

    static void ResetState();

    static constexpr const char* FILE_NAME = "remote_config.json";
};

}  // namespace sdk
