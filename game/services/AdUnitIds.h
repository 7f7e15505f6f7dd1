#pragma once
#include <string>
#include <vector>

// The ad network's unit identifiers: settings with the account's values as defaults. Logs only ever
// carry them masked.
class AdUnitIds {
  public:
    static constexpr const char* BANNER_SETTING = "ads_network_banner_unit";
    static constexpr const char* APP_OPEN_SETTING = "ads_network_app_open_unit";
    // Comma-separated list, one native loader per entry.
    static constexpr const char* NATIVE_SETTING = "ads_network_native_units";
    static constexpr const char* DEFAULT_BANNER = "ca-app-pub-4817350926124093/5830194726";
    static constexpr const char* DEFAULT_APP_OPEN = "ca-app-pub-4817350926124093/2916403857";
    static constexpr const char* DEFAULT_NATIVE =
        "ca-app-pub-4817350926124093/7401628395,"
        "ca-app-pub-4817350926124093/1063952874";

    static std::string Banner();
    static std::string AppOpen();
    static std::vector<std::string> Native();
    // The identifier as logs show it: its last four characters only.
    static std::string Mask(const std::string& id);
};
