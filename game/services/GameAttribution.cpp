/*
 * Starts the attribution SDK and feeds it named events and advertisement revenue. Start-up
 * resolves the two account values, hands them to the SDK and keeps its answer in isInitialized,
 * which here only decides whether a later awake starts again. Revenue from either source becomes a
 * typed record plus a table of text values, sent together.
 */
#include "game/services/GameAttribution.h"

#include <sstream>

#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "sdk/Attribution.h"

namespace {
// Default stream formatting keeps six significant digits and no trailing zeros: 0.00156 gives
// "0.00156", 1234567 gives "1.23457e+06".
std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Masks unit identifiers in the log line only; the table is read, not changed, so the SDK still
// gets the real ones.
std::string Redacted(const sdk::Attribution::Values& values) {
    std::string text;
    for (const auto& [key, value] : values)
        text += " " + key + "=" + (key == "AdUnitID" || key == "ad_unit_name" ? "***" : value);
    return text;
}
}  // namespace

void GameAttribution::OnAwake() {
    Singleton<GameAttribution>::OnAwake();
    // The flag stays false after a failed start, so another awake tries again.
    if (isInitialized) return;
    // A value already set on the object wins, then the stored setting, then the built-in default.
    if (devKey.empty()) devKey = engine::PlayerPrefs::GetString(DEV_KEY_SETTING, DEFAULT_DEV_KEY);
    if (appID.empty()) appID = engine::PlayerPrefs::GetString(APP_ID_SETTING, DEFAULT_APP_ID);
    sdk::Attribution::SetIsDebug(isDebug);
    sdk::Attribution::InitSDK(devKey, appID);
    sdk::Attribution::StartSDK();
    isInitialized = sdk::Attribution::IsStarted();
    engine::Debug::Log(isInitialized ? "[GameAttribution] Attribution initialized"
                                     : "[GameAttribution] Attribution could not start");
}

void GameAttribution::LogEvent(const std::string& nameEvent) { sdk::Attribution::SendEvent(nameEvent); }

void GameAttribution::LogEvent(const GameEvent& gameEvent) {
    sdk::Attribution::SendEvent(gameEvent.Name(), gameEvent.EventParamaters());
}

void GameAttribution::LogEventAdRevenue(const std::string& adUnitId, const sdk::AdMediation::AdInfo& adInfo) {
    sdk::Attribution::Values values{{"AdUnitID", adUnitId},
                                    {"ad_platform", "AppLovin"},
                                    {"ad_source", adInfo.networkName},
                                    {"ad_unit_name", adInfo.adUnitIdentifier},
                                    {"ad_format", adInfo.placement},
                                    {"value", Text(adInfo.revenue)},
                                    {"currency", "USD"}};
    engine::Debug::Log("[GameAttribution] LogEventAdRevenue" + Redacted(values));
    // The record carries the unrounded double, while "value" in the table is text rounded by Text.
    sdk::Attribution::LogAdRevenue(
        {adInfo.networkName, sdk::Attribution::MediationNetwork::APPLOVIN_MAX, "USD", adInfo.revenue},
        values);
}

void GameAttribution::LogEventAdRevenueNetwork(const std::string& adUnitId, const sdk::AdValue& adValue) {
    sdk::Attribution::Values values{{"AdUnitID", adUnitId},
                                    {"ad_platform", "Admob"},
                                    {"value", AmountText(adValue)},
                                    {"currency", "USD"}};
    // The network reports micros; attribution takes currency units, as the mediation revenue does.
    sdk::Attribution::LogAdRevenue(
        {"Admob", sdk::Attribution::MediationNetwork::GOOGLE_ADMOB, "USD", adValue.Amount()}, values);
}

// For 1560 micros Amount() is 0.00156, and the text reads the same.
std::string GameAttribution::AmountText(const sdk::AdValue& adValue) { return Text(adValue.Amount()); }
