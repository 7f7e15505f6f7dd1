#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

// What the stand-ins do, read from "sdk.json" in the data folder. The defaults serve a normal game.
struct SdkConfig {
    struct FullScreen {
        double loadLatency = 1.0;
        double loadFailureRate = 0.0;
        double displayFailureRate = 0.0;
        double countdown = 5.0;
        double revenueMin = 0.001;
        double revenueMax = 0.01;
        bool rewardGranted = true;
    };
    struct Mediation {
        bool initSucceeds = true;
        std::string countryCode = "US";
        double initLatency = 0.5;
        std::vector<std::string> networks{"AppLovin", "Google AdMob", "Unity Ads"};
        FullScreen interstitial;
        FullScreen rewarded{1.5, 0.0, 0.0, 10.0, 0.005, 0.03, true};
    };
    struct Adapter {
        std::string name;
        bool ready = true;
        std::string description;
        int latency = 0;
    };
    // One ad-network format's loads; a negative latency or failure rate uses the network's shared one.
    struct AdFormat {
        double loadLatency = -1;
        double loadFailureRate = -1;
        double fillRate = 1.0;
    };
    struct AdNetwork {
        double initLatency = 0.3;
        std::vector<Adapter> adapters{
            {"com.google.android.gms.ads.MobileAds", true, "Ready", 120},
            {"com.google.ads.mediation.applovin.AppLovinMediationAdapter", true, "Ready", 340}};
        double loadLatency = 1.0;
        double loadFailureRate = 0.0;
        AdFormat native, banner, appOpen;

        double LatencyOf(const AdFormat& f) const { return f.loadLatency >= 0 ? f.loadLatency : loadLatency; }
        double FailureRateOf(const AdFormat& f) const {
            return f.loadFailureRate >= 0 ? f.loadFailureRate : loadFailureRate;
        }
    };
    struct Consent {
        double latency = 0.3;
        bool updateError = false;
        bool formRequired = false;
        bool privacyOptionsRequired = false;
    };
    struct RemoteConfig {
        double fetchLatency = 0.5;
        double activateLatency = 0.05;
    };
    struct Review {
        double latency = 0.3;
        bool requestError = false;
        bool launchError = false;
    };
    struct Services {
        std::string dependencyStatus = "available";
        double latency = 0.1;
    };

    // "full": every advertisement format shows as on a phone. "rewarded-card": no interstitial, banner or
    // app-open advertisement loads (no fill), and a rewarded one is a short card that says what it stands
    // for, with the same reward. The browser build has no web ad network wired: that is its default.
    static constexpr const char* AD_STAND_INS_FULL = "full";
    static constexpr const char* AD_STAND_INS_CARD = "rewarded-card";
#ifdef __EMSCRIPTEN__
    static constexpr const char* DEFAULT_AD_STAND_INS = AD_STAND_INS_CARD;
#else
    static constexpr const char* DEFAULT_AD_STAND_INS = AD_STAND_INS_FULL;
#endif
    // A rewarded card runs this long at most.
    static constexpr double CARD_SECONDS = 3.0;

    uint64_t seed = 0;
    std::string adStandIns = DEFAULT_AD_STAND_INS;
    std::string network = "wifi";
    double autoAnswerDelay = 2.0;
    Mediation mediation;
    AdNetwork adNetwork;
    Consent consent;
    RemoteConfig remoteConfig;
    Services services;
    Review review;

    bool NetworkReachable() const { return network != "none"; }
    bool RewardedCardOnly() const { return adStandIns == AD_STAND_INS_CARD; }

    // Reads the file, writing it with the defaults first when it is missing; a bad file gives defaults.
    static SdkConfig Load();
    static SdkConfig Parse(std::string_view text);
    // The defaults with a "_doc" beside every knob.
    static nlohmann::ordered_json DefaultsJson();

    static constexpr const char* FILE_NAME = "sdk.json";
};

}  // namespace sdk
