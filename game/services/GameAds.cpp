/*
 * Runs interstitial and rewarded advertisements through the mediation SDK and forwards banner
 * requests. OnAwake reads the keys, Init starts the SDK, and its success event connects the
 * handlers and requests the first advertisement of each kind. Loading then sustains itself: a
 * failed load is retried after a growing delay, and a closed or undisplayable advertisement is
 * replaced at once. A show call stores the caller's callback, which the hidden or display-failed
 * event takes out and runs. The time of each ending is shared state that spaces out later
 * interstitials.
 */
#include "game/services/GameAds.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Counter.h"
#include "game/data/DataEvents.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/services/BannerAdManager.h"
#include "game/services/GameAttribution.h"
#include "game/services/GameServices.h"

namespace {
using engine::Debug;
using sdk::AdMediation;
using AdInfo = AdMediation::AdInfo;
using ErrorInfo = AdMediation::ErrorInfo;

// Real time keeps running while the game's own time is paused or scaled, so the spacing between
// advertisements stays true.
float Now() { return engine::Time::realtimeSinceStartup(); }

std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The field's present value is the fallback, so a missing setting leaves the built-in one in
// place.
void ReadSetting(const char* key, std::string& field) { field = engine::PlayerPrefs::GetString(key, field); }
}  // namespace

// Copies the settings and the banner hook but no running state. Copied disconnect entries would
// let the copy's destruction cut off the original's event handlers, and a copied callback could
// run twice.
GameAds::GameAds(const GameAds& other)
    : Singleton<GameAds>(other),
      MediationSdkKey(other.MediationSdkKey),
      InterstitialAdUnitId(other.InterstitialAdUnitId),
      RewardedAdUnitId(other.RewardedAdUnitId),
      BannerAdUnitId(other.BannerAdUnitId),
      appOpenAdUnitId(other.appOpenAdUnitId),
      showBannerView(other.showBannerView) {}

// Doubles the wait in seconds with each failure, up to a limit: attempt 1 gives 2, attempt 3 gives
// 8, and attempt 6 or more gives 64.
float GameAds::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::clamp(attempt, 0, 6)));
}

// Without a DataManager the level is 0, which ShowInterstitial treats as the tutorial.
int GameAds::PlayerLevel() {
    DataManager* data = DataManager::Current();
    return data ? data->PlayerData().Level : 0;
}

// Connects fn so that it runs only while this object is alive, and records how to undo the
// connection for OnDestroy. The signal is kept by reference, so it has to outlive this object.
template <class Fn, class... Args>
void GameAds::Connect(sdk::Signal<Args...>& signal, Fn fn) {
    int id = signal.Connect([self = engine::Handle<GameAds>(this), fn](Args... args) {
        if (GameAds* ads = self.Get()) fn(*ads, args...);
    });
    disconnects.push_back([&signal, id] { signal.Disconnect(id); });
}

void GameAds::OnAwake() {
    Singleton<GameAds>::OnAwake();
    ReadSetting(SDK_KEY_SETTING, MediationSdkKey);
    ReadSetting(INTERSTITIAL_UNIT_SETTING, InterstitialAdUnitId);
    ReadSetting(REWARDED_UNIT_SETTING, RewardedAdUnitId);
    ReadSetting(BANNER_UNIT_SETTING, BannerAdUnitId);
    ReadSetting(APP_OPEN_UNIT_SETTING, appOpenAdUnitId);
}

void GameAds::OnDestroy() {
    // The signals belong to the SDK and outlast this object, so the handlers must be taken off
    // explicitly.
    for (auto& disconnect : disconnects) disconnect();
    disconnects.clear();
    Singleton<GameAds>::OnDestroy();
}

void GameAds::Attribute(const char* eventName) {
    if (GameAttribution* attribution = GameAttribution::Instance()) attribution->LogEvent(eventName);
}

// Meant to be called once, after OnAwake has read the key: a second call would connect a second
// listener and so set up the advertisement handlers twice. The listener goes on before the SDK
// starts, so that an early completion is not missed.
void GameAds::Init() {
    Connect(AdMediation::OnSdkInitializedEvent(),
            [](GameAds& ads, const AdMediation::SdkConfiguration& c) { ads.OnSdkInitialized(c); });
    AdMediation::SetSdkKey(MediationSdkKey);
    AdMediation::InitializeSdk();
}

void GameAds::OnSdkInitialized(const AdMediation::SdkConfiguration& configuration) {
    // After a failed start no handlers are connected and nothing is loaded, so show requests later
    // find no advertisement ready.
    if (!configuration.isSuccessfullyInitialized) {
        Debug::LogError("GameAds SDK failed to initialize, country code: " + configuration.countryCode);
        return;
    }
    Debug::Log("GameAds SDK initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void GameAds::InitializeInterstitialAds() {
    auto& events = AdMediation::Interstitial();
    Connect(events.OnAdLoadedEvent, [](GameAds& ads, const std::string&, const AdInfo&) {
        Debug::Log("GameAds Interstitial Loaded");
        ads.interstitialRetryAttempt = 0;
    });
    Connect(events.OnAdLoadFailedEvent, [](GameAds& ads, const std::string&, const ErrorInfo& error) {
        // Raised before the delay is computed, so the first failure waits 2 seconds and not 1.
        ads.interstitialRetryAttempt += 1;
        Debug::Log("GameAds Interstitial failed to load with error code:" + std::to_string(error.code));
        engine::Tweens::DelayedCall(
            RetryDelay(ads.interstitialRetryAttempt),
            [self = engine::Handle<GameAds>(&ads)] {
                if (GameAds* a = self.Get()) a->LoadInterstitial();
            },
            true)
            .SetTarget(&ads);
    });
    Connect(events.OnAdDisplayFailedEvent, [](GameAds& ads, const std::string&, const ErrorInfo& error,
                                              const AdInfo&) {
        Debug::Log("GameAds Interstitial failed to display with error code: :" + std::to_string(error.code));
        ads.isInterShowing = false;
        // A failed display also restarts the spacing period, just like one that was watched.
        ads.lastTimeShowInter = Now();
        ads.LoadInterstitial();
        // The caller was told the advertisement showed; it still has to go on.
        if (auto cb = std::exchange(ads.interCallback, nullptr)) cb();
    });
    Connect(events.OnAdHiddenEvent, [](GameAds& ads, const std::string&, const AdInfo&) {
        Debug::Log("GameAds Interstitial dismissed");
        ads.isInterShowing = false;
        // The spacing is measured from the moment the advertisement closes, not from when it
        // opened.
        ads.lastTimeShowInter = Now();
        ads.LoadInterstitial();
        // State first: the caller may ask for the next advertisement from its callback.
        if (auto cb = std::exchange(ads.interCallback, nullptr)) cb();
    });
    Connect(events.OnAdRevenuePaidEvent, [](GameAds& ads, const std::string&, const AdInfo& info) {
        Debug::Log("GameAds Interstitial RevenuePaid");
        ads.LogRevenue(info, true);
    });
    Connect(events.OnAdDisplayedEvent, [](GameAds& ads, const std::string&, const AdInfo&) {
        Debug::Log("GameAds Interstitial Displayed");
        ads.Attribute("af_inters_displayed");
    });
    // Requested after all handlers are connected, so that the result of this first load is seen.
    LoadInterstitial();
}

void GameAds::LoadInterstitial() {
    Debug::Log("GameAds Interstitial Loading....");
    Attribute("af_inters_ad_eligible");
    AdMediation::LoadInterstitial(InterstitialAdUnitId);
}

void GameAds::InitializeRewardedAds() {
    auto& events = AdMediation::Rewarded();
    Connect(events.OnAdLoadedEvent, [](GameAds& ads, const std::string&, const AdInfo&) {
        Debug::Log("GameAds Rewarded Loaded");
        ads.rewardedRetryAttempt = 0;
    });
    Connect(events.OnAdLoadFailedEvent, [](GameAds& ads, const std::string&, const ErrorInfo& error) {
        ads.rewardedRetryAttempt += 1;
        Debug::Log("GameAds Rewarded failed to load with error code:" + std::to_string(error.code));
        engine::Tweens::DelayedCall(
            RetryDelay(ads.rewardedRetryAttempt),
            [self = engine::Handle<GameAds>(&ads)] {
                if (GameAds* a = self.Get()) a->LoadRewardedAd();
            },
            true)
            .SetTarget(&ads);
    });
    Connect(events.OnAdDisplayFailedEvent, [](GameAds& ads, const std::string&, const ErrorInfo& error,
                                              const AdInfo&) {
        Debug::Log("GameAds Rewarded failed to display with error code: :" + std::to_string(error.code));
        ads.isRewardShowing = false;
        // A failed display must not leave an earned mark behind for the next advertisement.
        ads.receiveReward = false;
        ads.lastTimeShowReward = Now();
        ads.LoadRewardedAd();
        if (auto cb = std::exchange(ads.rewardCallBack, nullptr)) cb(false);
    });
    Connect(events.OnAdDisplayedEvent, [](GameAds& ads, const std::string&, const AdInfo&) {
        Debug::Log("GameAds Rewarded Displayed");
        ads.Attribute("af_rewarded_ad_displayed");
    });
    Connect(events.OnAdClickedEvent,
            [](GameAds&, const std::string&, const AdInfo&) { Debug::Log("GameAds Rewarded Clicked"); });
    Connect(events.OnAdHiddenEvent, [](GameAds& ads, const std::string&, const AdInfo&) {
        Debug::Log("GameAds Rewarded dismissed");
        // The callback and the earned flag are taken and cleared before the reload and the call,
        // because the caller may request another advertisement from inside its callback and that
        // request sets both again.
        auto cb = std::exchange(ads.rewardCallBack, nullptr);
        bool rewarded = std::exchange(ads.receiveReward, false);
        ads.isRewardShowing = false;
        ads.lastTimeShowReward = Now();
        ads.LoadRewardedAd();
        if (cb) cb(rewarded);
    });
    Connect(events.OnAdReceivedRewardEvent,
            [](GameAds& ads, const std::string&, const AdMediation::Reward&, const AdInfo&) {
                Debug::Log("GameAds Rewarded reward received");
                // Only noted here; the caller hears of it when the advertisement closes, so the
                // game does not continue underneath it.
                ads.receiveReward = true;
            });
    Connect(events.OnAdRevenuePaidEvent, [](GameAds& ads, const std::string&, const AdInfo& info) {
        Debug::Log("GameAds Rewarded RevenuePaid");
        if (DataManager* data = DataManager::Current()) {
            // The watch count follows the revenue event, not the reward event. With no DataManager
            // the count is skipped but the revenue is still logged.
            data->PlayerData().TurnWatchReward = Counter::Add(data->PlayerData().TurnWatchReward, 1);
            data->PlayerData().MarkChanged();
        }
        ads.LogRevenue(info, true);
    });
    LoadRewardedAd();
}

void GameAds::LoadRewardedAd() {
    Debug::Log("GameAds Rewarded Loading....");
    AdMediation::LoadRewardedAd(RewardedAdUnitId);
}

// Sends the impression to analytics in every case and to attribution only on request. The currency
// is fixed as USD, so adInfo.revenue has to be in dollars.
void GameAds::LogRevenue(const AdInfo& adInfo, bool toAttribution) {
    GameServices::LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                             {"ad_source", adInfo.networkName},
                                             {"ad_unit_name", adInfo.adUnitIdentifier},
                                             {"ad_format", adInfo.placement},
                                             {"value", adInfo.revenue},
                                             {"currency", std::string("USD")}});
    if (!toAttribution) return;
    if (GameAttribution* attribution = GameAttribution::Instance())
        attribution->LogEventAdRevenue(adInfo.adUnitIdentifier, adInfo);
}

// Calls onCompleted right away whenever no advertisement is shown, and otherwise after it closes
// or fails to display, so the caller can always put its next step there. The result is true when
// an advertisement was requested from the SDK, and also when interstitials are switched off
// remotely.
bool GameAds::ShowInterstitial(const std::optional<std::string>& position,
                               std::function<void()> onCompleted) {
    auto done = [&onCompleted] {
        if (onCompleted) onCompleted();
    };
    const ::ConfigAds config = GameServices::ConfigAds();
    const float cap = config.TimeCapping;
    const float now = Now();
    // A recent advertisement of either kind blocks this one. With a cap of 25 and the last one
    // closed at second 100, a request at 120 is refused and one at 125 passes.
    if (now - lastTimeShowInter < cap || now - lastTimeShowReward < cap) {
        Debug::Log("GameAds Interstitial Too Close Ads :TimeCapping:" + Text(cap) +
                   " - Time now:" + Text(now) + " - Time LastShowInter:" + Text(lastTimeShowInter) +
                   " - TimeLastShowReward:" + Text(lastTimeShowReward));
        done();
        return false;
    }
    const int level = PlayerLevel();
    // Level 0 is the tutorial; from level 1 on this setting has no effect.
    if (level == 0 && !config.TurnAdsTutorial) {
        Debug::Log("GameAds Interstitial TurnAdsTutorial false");
        done();
        return false;
    }
    if (!config.TurnOnInter) {
        Debug::Log("GameAds Interstitial TurnOnInter false");
        done();
        return true;
    }
    // Logged before the showing and readiness checks, so it counts requests and not actual
    // displays.
    GameServices::LogEvent(GameEvent::Create("Interstitial_show")
                               .Add("level", level)
                               .Add("placement", position ? position->c_str() : nullptr));
    // Starting a second one would overwrite interCallback and the first caller would never
    // continue.
    if (isInterShowing) {
        Debug::Log("GameAds Interstitial isInterShowing true");
        done();
        return false;
    }
    if (!AdMediation::IsInterstitialReady(InterstitialAdUnitId)) {
        Debug::Log("GameAds Interstitial IsInterstitialReady false");
        done();
        return false;
    }
    Attribute("af_inters_api_called");
    Debug::Log("GameAds Interstitiall show inter");
    // After this move onCompleted no longer holds the caller's function, so done must not be used
    // below. Callback and flag are set before the SDK call, because its events rely on them.
    interCallback = std::move(onCompleted);
    isInterShowing = true;
    AdMediation::ShowInterstitial(InterstitialAdUnitId, position.value_or(""));
    return true;
}

// Reports to callback whether the reward is earned: at once if no advertisement is started,
// otherwise when it closes or fails to display. An empty callback is accepted.
void GameAds::ShowRewarded(std::function<void(bool)> callback, std::optional<GameEvent> gEvt,
                           const std::string& adPosition) {
    Attribute("af_rewarded_ad_eligible");
    if (gEvt) GameServices::LogEvent(gEvt->Add("level", PlayerLevel()));
    // With rewarded advertisements switched off the player receives the reward without watching
    // one.
    if (!GameServices::ConfigAds().TurnOnReward) {
        if (callback) callback(true);
        return;
    }
    // The refused request gets its own false answer, while the stored callback of the running
    // advertisement stays untouched.
    if (isRewardShowing) {
        Debug::Log("[GameAds] Reward Ad is showing");
        if (callback) callback(false);
        return;
    }
    if (!AdMediation::IsRewardedAdReady(RewardedAdUnitId)) {
        isRewardShowing = false;
        receiveReward = false;
        if (callback) callback(false);
        Debug::Log("GameAds Rewarded IsRewardedAdReady false");
        return;
    }
    Attribute("af_rewarded_api_called");
    // The quest advances when the advertisement is started, even if it is closed before the reward
    // is earned.
    DataEvents::Quest(QuestID::WATCHADS, 1);
    rewardCallBack = std::move(callback);
    isRewardShowing = true;
    // Cleared so that only a reward event from this advertisement can count as earned.
    receiveReward = false;
    AdMediation::ShowRewardedAd(RewardedAdUnitId, adPosition);
}

void GameAds::ShowBanner(bool show) {
    const bool allowed = GameServices::ConfigAds().TurnOnBanner;
    // When the remote setting forbids banners, a request to show becomes a request to hide, which
    // also removes a banner already on screen.
    isBannerShowing = allowed && show;
    if (allowed) Debug::Log(show ? "GameAds Banner is Showing" : "GameAds Banner is Hide");
    // A hook set by other code takes the place of BannerAdManager, which is then not even created
    // here.
    if (showBannerView)
        showBannerView(isBannerShowing);
    else
        BannerAdManager::Instance()->ShowBannerView(isBannerShowing);
}

bool GameAds::TryShowAppOpenAd(std::function<void()>) {
    if (!GameServices::ConfigAds().TurnAdsAOA) return false;
    Debug::LogWarning("[GameAds] App open ad not initialized!");
    return false;
}
