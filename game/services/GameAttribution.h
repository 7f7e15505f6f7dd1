#pragma once
#include <cstdint>
#include <string>

#include "game/core/Singleton.h"
#include "game/services/GameEvent.h"
#include "sdk/AdMediation.h"
#include "sdk/AdValue.h"

// Starts the attribution SDK and sends it named events and advertisement revenue.
class GameAttribution : public Singleton<GameAttribution> {
  public:
    // Settings overriding the built-in account values.
    static constexpr const char* DEV_KEY_SETTING = "attribution_dev_key";
    static constexpr const char* APP_ID_SETTING = "attribution_app_id";
    static constexpr const char* DEFAULT_DEV_KEY = "pQ7rT2vX9kLm4NcB8sWd3E";
    static constexpr const char* DEFAULT_APP_ID = "com.parapet.castle";

    // Empty means it is read from settings on awake; a value assigned earlier is kept.
    std::string devKey;
    std::string appID;
    std::string UWPAppID;
    // Handed to the SDK during awake, before initialisation.
    bool isDebug = false;
    bool isInitialized = false;

    bool IsInitialized() const { return isInitialized; }

    void LogEvent(const std::string& nameEvent);
    void LogEvent(const GameEvent& gameEvent);
    void LogEventAdRevenue(const std::string& adUnitId, const sdk::AdMediation::AdInfo& adInfo);
    void LogEventAdRevenueNetwork(const std::string& adUnitId, const sdk::AdValue& adValue);
    // A paid value as logs and attribution tell it: in units of its currency ("0.00156"), not micros.
    static std::string AmountText(const sdk::AdValue& adValue);

    void OnAwake() override;
};
