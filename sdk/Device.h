#pragma once
#include <string>

namespace sdk {

// Stand-in for the device services the game uses: reachability, vibration and opening links.
class Device {
  public:
    enum class NetworkReachability {
        NOT_REACHABLE = 0,
        REACHABLE_VIA_CARRIER_DATA_NETWORK = 1,
        REACHABLE_VIA_LOCAL_AREA_NETWORK = 2,
    };

    static NetworkReachability internetReachability();
    // SDL haptics where a device has them; otherwise (and headless) a log line.
    static void Vibrate();
    // Only http, https and market links open; anything else is refused and logged.
    static bool OpenURL(const std::string& url);
    static bool IsAllowedUrl(const std::string& url);
    // A link to the phone's store (market:// or the store's web pages).
    static bool IsStoreUrl(const std::string& url);
    // Where the browser build sends store links: the setting WEB_STORE_URL_SETTING when it is an http or
    // https link, else the game's own page (empty outside the browser).
    static std::string WebStoreUrl();
    // The browser build's page, without its query ("" outside the browser).
    static std::string PageUrl();
    static constexpr const char* WEB_STORE_URL_SETTING = "store_web_url";
};

}  // namespace sdk
