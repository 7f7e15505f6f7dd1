#pragma once
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// Stand-in for the attribution SDK: once started, events and advertisement revenue become JSON lines
// in attribution.log. The developer key is checked but never written anywhere.
class Attribution {
  public:
    enum class MediationNetwork { CUSTOM = 0, GOOGLE_ADMOB = 1, IRONSOURCE = 2, APPLOVIN_MAX = 3 };
    using Values = std::vector<std::pair<std::string, std::string>>;
    struct AdRevenueData {
        std::string monetizationNetwork;
        MediationNetwork mediationNetwork = MediationNetwork::CUSTOM;
        std::string currencyIso4217Code = "USD";
        double eventRevenue = 0;
    };

    static void SetIsDebug(bool debug);
    static void InitSDK(const std::string& devKey, const std::string& appId);
    static void StartSDK();
    static bool IsStarted();
    static void SendEvent(const std::string& eventName, const Values& eventValues = {});
    static void LogAdRevenue(const AdRevenueData& data, const Values& additionalParameters = {});
    static const char* MediationName(MediationNetwork network);

    static void ResetState();

    static constexpr const char* FILE_NAME = "attribution.log";
};

}  // namespace sdk
