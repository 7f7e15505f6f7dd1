#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/services/GameEvent.h"
#include "sdk/AdMediation.h"

// The one entry point for full-screen advertisements: applies the remote switches and the time cap,
// retries failed loads with back-off, and reports every step to analytics and attribution.
class GameAds : public Singleton<GameAds> {
  public:
    // Settings overriding the built-in account values; never written to the log.
    static constexpr const char* SDK_KEY_SETTING = "ads_sdk_key";
    static constexpr const char* INTERSTITIAL_UNIT_SETTING = "ads_interstitial_unit";
    static constexpr const char* REWARDED_UNIT_SETTING = "ads_rewarded_unit";
    static constexpr const char* BANNER_UNIT_SETTING = "ads_banner_unit";
    static constexpr const char* APP_OPEN_UNIT_SETTING = "ads_app_open_unit";

    std::string MediationSdkKey =
        "Xq3vN8bK2mLp7RtY5wZc9HdJ4fGs6AeU1iOoP0lKjHgFdSaQwErTyUiOpAsDfGhJkLzXcVbNm1234567890ab";
    std::string InterstitialAdUnitId = "3f9a1c7e5b2d4806";
    std::string RewardedAdUnitId = "8c4e2a6f0d1b3957";
    std::string BannerAdUnitId = "b7d5f3a1c9e2460f";
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool isInterShowing = false;
    std::function<void()> interCallback;
    float lastTimeShowInter = 0;
    bool isRewardShowing = false;
    std::function<void(bool)> rewardCallBack;
    bool receiveReward = false;
    float lastTimeShowReward = 0;
    bool isBannerShowing = false;
    std::string appOpenAdUnitId = "b7d5f3a1c9e2460f";

    // Where banner requests go; empty: the ad network's banner manager. The mediated app-open object is
    // never created at start, so app-open requests here report not initialised.
    std::function<void(bool)> showBannerView;

    float LastTimeShowInter() const { return lastTimeShowInter; }
    bool IsInterShowing() const { return isInterShowing; }
    float LastTimeShowrReward() const { return lastTimeShowReward; }
    bool IsRewardShowing() const { return isRewardShowing; }
    bool IsAppOpenAdInitialized() const { return false; }
    bool IsAppOpenAdReady() const { return false; }
    bool IsAppOpenAdShowing() const { return false; }

    void Init();
    bool ShowInterstitial(const std::optional<std::string>& position, std::function<void()> onCompleted);
    void ShowRewarded(std::function<void(bool)> callback, std::optional<GameEvent> gEvt,
                      const std::string& adPosition);
    void ShowBanner(bool show);
    bool TryShowAppOpenAd(std::function<void()> onCompleted);

    // 2^min(6, attempt) seconds.
    static float RetryDelay(int attempt);

    GameAds() = default;
    GameAds(const GameAds& other);
    void OnAwake() override;
    void OnDestroy() override;

  private:
    void OnSdkInitialized(const sdk::AdMediation::SdkConfiguration& configuration);
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    template <class Fn, class... Args>
    void Connect(sdk::Signal<Args...>& signal, Fn fn);
    void LogRevenue(const sdk::AdMediation::AdInfo& adInfo, bool toAttribution);
    void Attribute(const char* eventName);
    static int PlayerLevel();

    std::vector<std::function<void()>> disconnects;
};
