#pragma once
#include <string>

#include "sdk/FullScreenAd.h"
#include "sdk/Signal.h"

namespace sdk {

// Stand-in for the ad-mediation SDK: start-up, then interstitial and rewarded slots per ad unit.
// Notifications arrive on the main loop on later frames.
class AdMediation {
  public:
    struct SdkConfiguration {
        bool isSuccessfullyInitialized = false;
        std::string countryCode;
    };
    struct AdInfo {
        std::string adUnitIdentifier;
        std::string adFormat;
        std::string networkName;
        std::string placement;
        double revenue = 0;
    };
    struct ErrorInfo {
        int code = 0;
        std::string message;
    };
    struct Reward {
        std::string label;
        int amount = 0;
    };
    struct FullScreenEvents {
        Signal<const std::string&, const AdInfo&> OnAdLoadedEvent;
        Signal<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
        Signal<const std::string&, const AdInfo&> OnAdDisplayedEvent;
        Signal<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
        Signal<const std::string&, const AdInfo&> OnAdClickedEvent;
        Signal<const std::string&, const AdInfo&> OnAdHiddenEvent;
        Signal<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
        Signal<const std::string&, const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
        void Clear();
    };

    static constexpr int ERROR_NO_FILL = 204;
    static constexpr int ERROR_NO_NETWORK = -1009;
    static constexpr int ERROR_NOT_INITIALIZED = -5;
    static constexpr int ERROR_AD_NOT_READY = -24;
    static constexpr int ERROR_ALREADY_SHOWING = -23;
    static constexpr int ERROR_DISPLAY_FAILED = -4205;

    static Signal<const SdkConfiguration&>& OnSdkInitializedEvent();
    static FullScreenEvents& Interstitial();
    static FullScreenEvents& Rewarded();

    static void SetSdkKey(const std::string& key);
    static void InitializeSdk();
    static bool IsInitialized();

    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "");
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "");

    // The advertisement on screen, for its overlay; null when none.
    static const FullScreenAd* CurrentAd();
    // The overlay's close button: a rewarded advertisement closed before its countdown ends pays nothing.
    static void CloseAd();
    static void ClickAd();
    // Whether the reward of the advertisement on screen has been granted.
    static bool CurrentRewardGranted();
    // Puts an advertisement on screen without a load or notifications (galleries, screenshots).
    static void ShowPreview(FullScreenAd::Format format, const std::string& placement);

    static void Update(double dt);
    static void ResetState();
};

}  // namespace sdk
