#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/time/Time.h"
#include "sdk/AppOpenAd.h"
#include "sdk/AppStateEventNotifier.h"

// Keeps one app-open advertisement of the ad network ready and shows it when the application comes back
// to the foreground. One object for the run, created by Instance when there is none.
class AppOpenAdManager : public engine::Behaviour {
  public:
    static constexpr std::chrono::hours EXPIRY{4};

    static AppOpenAdManager* Instance();
    static bool HasInstance();

    int tierIndex = 1;
    std::shared_ptr<sdk::AppOpenAd> appOpenAd;
    engine::Clock::TimePoint _expireTime{};
    int timeLoadAOA = 0;

    bool IsAdAvailable() const;
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    const std::string& AdUnitId() const { return adUnitId; }
    // Seconds until the next load after the latest failure: 2 s more per consecutive failure.
    static float RetryDelay(int failures) { return static_cast<float>(failures) * 2.0f; }

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnAdLoaded(std::shared_ptr<sdk::AppOpenAd> ad);
    void OnAdFailedToLoad(const std::string& error);
    void OnAppStateChanged(sdk::AppStateEventNotifier::AppState state);
    void Subscribe(sdk::AppOpenAd& ad);
    std::string adUnitId;
    int appStateListener = -1;
};
