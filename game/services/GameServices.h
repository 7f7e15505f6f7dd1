#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/services/ConfigAds.h"
#include "game/services/ConfigRate.h"
#include "game/services/GameEvent.h"
#include "sdk/Analytics.h"
#include "sdk/ServicesApp.h"

// Starts the analytics and remote-configuration services, publishes the remote settings records (cached
// in stored settings) and sends analytics events.
class GameServices : public Singleton<GameServices> {
  public:
    static constexpr const char* CONFIG_ADS_KEY = "config_ads";
    static constexpr const char* CONFIG_RATE_KEY = "config_rate";

    bool isInitialized = false;
    // Echo each event's text form to the log.
    bool logEvents = true;

    bool IsInitialized() const { return isInitialized; }

    // The stored record, or the defaults (then stored) when there is none or it cannot be read.
    static ::ConfigAds ConfigAds();
    static void SetConfigAds(const ::ConfigAds& value);
    static ::ConfigRate ConfigRate();
    static void SetConfigRate(const ::ConfigRate& value);

    // Remote values; defaultValue before start-up, for a key without a value, or for one of another type.
    std::string GetStringValue(const std::string& key, const std::string& defaultValue) const;
    int64_t GetLongValue(const std::string& key, int64_t defaultValue) const;
    bool GetBooleanValue(const std::string& key, bool defaultValue) const;
    double GetDoubleValue(const std::string& key, double defaultValue) const;
    float GetFloatValue(const std::string& key, float defaultValue) const;

    static void LogEvent(const GameEvent& gameEvent);
    // For events whose values are not all text (advertisement revenue).
    static void LogEvent(const std::string& name, const std::vector<sdk::Analytics::Parameter>& parameters);
    static void SetProperty(const std::string& name, const std::string& value);

    void OnAwake() override;

  private:
    void OnDependencies(sdk::ServicesApp::DependencyStatus status);
    void StartRemoteConfig();
    void StoreRemoteRecords();
    static bool EventsAccepted();
};
