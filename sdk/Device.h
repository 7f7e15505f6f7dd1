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
};

}  // namespace sdk
